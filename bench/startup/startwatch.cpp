// vendral_startwatch: starts a program on the X display and times it until a top-level window whose
// title begins with the given text is mapped; then ends the program.
//
//   vendral_startwatch <title start> <colour RRGGBB> <timeout seconds> <program> [arguments...]
//
// Prints "mapped_ms N" (launch to the window's MapNotify, in milliseconds), "painted_ms N" (launch until
// a pixel of the given colour shows in the window: its first paint has reached the screen; a window
// without a background shows what lies under it until then) and, for information, "first_window_ms N"
// for the program's first mapped window. Exit status 0 when the window appeared,
// 1 when the program ended or the time ran out first, 2 on a usage or display error. Listening to the
// root window's structure events costs nothing while the program starts (no polling).
#include <xcb/xcb.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

std::string title(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
{
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr);
    std::string text;
    if (r && xcb_get_property_value_length(r) > 0)
        text.assign(static_cast<const char *>(xcb_get_property_value(r)), std::size_t(xcb_get_property_value_length(r)));
    std::free(r);
    return text;
}

// Whether a pixel of the colour shows in the window (a 24- or 32-bit visual, as Xvfb's default).
bool painted(xcb_connection_t *c, xcb_window_t w, unsigned long rgb)
{
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g)
        return false;
    xcb_get_image_reply_t *img = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, g->width, g->height, ~0u), nullptr);
    std::free(g);
    bool seen = false;
    if (img) {
        const int length = xcb_get_image_data_length(img);
        const uint8_t *data = xcb_get_image_data(img);
        const uint8_t b = rgb & 0xff, g = (rgb >> 8) & 0xff, r = (rgb >> 16) & 0xff;
        for (int i = 0; i + 3 < length && !seen; i += 4)
            seen = data[i] == b && data[i + 1] == g && data[i + 2] == r;
        std::free(img);
    }
    return seen;
}

}

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <title start> <colour RRGGBB> <timeout seconds> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const unsigned long colour = std::strtoul(argv[2], nullptr, 16);
    const double timeoutMs = std::atof(argv[3]) * 1000.0;

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "vendral_startwatch: cannot open the X display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");

    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[4], nullptr, nullptr, argv + 4, environ) != 0) {
        std::fprintf(stderr, "vendral_startwatch: cannot start %s: %s\n", argv[4], std::strerror(errno));
        return 2;
    }

    int result = 1;
    bool done = false;
    double firstWindow = -1;
    const int fd = xcb_get_file_descriptor(c);
    while (!done) {
        const double left = timeoutMs - msSince(start);
        if (left <= 0) {
            std::fprintf(stderr, "vendral_startwatch: no window \"%s\" in time\n", wanted.c_str());
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "vendral_startwatch: the program ended before the window appeared\n");
            pid = 0;
            break;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, left < 100 ? int(left) + 1 : 100);
        xcb_window_t found = XCB_WINDOW_NONE;
        double mappedAt = -1;
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && found == XCB_WINDOW_NONE) {
                const double when = msSince(start);
                const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
                if (firstWindow < 0)
                    firstWindow = when;
                std::string name = title(c, w, netName, utf8);
                if (name.empty())
                    name = title(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
                if (name.compare(0, wanted.size(), wanted) == 0) {
                    found = w;
                    mappedAt = when;
                }
            }
            std::free(e);
        }
        if (found != XCB_WINDOW_NONE) {
            // Then its first paint: the pixels read back every half millisecond or so.
            double paintedAt = -1;
            while (msSince(start) < timeoutMs) {
                if (painted(c, found, colour)) {
                    paintedAt = msSince(start);
                    break;
                }
                usleep(500);
            }
            if (paintedAt < 0) {
                std::fprintf(stderr, "vendral_startwatch: the window was never painted\n");
            } else {
                std::printf("mapped_ms %.1f\npainted_ms %.1f\nfirst_window_ms %.1f\n", mappedAt, paintedAt, firstWindow);
                result = 0;
            }
            done = true;
        }
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "vendral_startwatch: the X connection broke\n");
            break;
        }
    }
    if (pid > 0) {
        // The program we started: asked to end, then made to after five seconds.
        kill(pid, SIGTERM);
        int status = 0;
        const auto asked = Clock::now();
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (msSince(asked) > 5000) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            usleep(10000);
        }
    }
    xcb_disconnect(c);
    std::fflush(stdout);
    return result;
}
