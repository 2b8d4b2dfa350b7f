/*
 * Builds the one-page printout of a policy as a Report. create gathers a single data row (the
 * policy's columns plus those of its client, insurer, line and usage under prefixes) and sets
 * numbered parameters for coverage items and dependents. It then lays out the page header with
 * frame, the detail band with the vehicle block or a kind block plus the coverage table, and the
 * summary band. The layout helpers place text in millimetres and advance a running y by Step per
 * line. Fields are read by column name and parameters by names such as "c1", so what create writes
 * must match what the layout reads.
 */
#include "policyprintout.h"
#include "data/currentpolicy.h"
#include "data/policystatements.h"
#include "platform/formats.h"
#include "platform/report/report.h"
#include "platform/report/reportcontext.h"
#include "platform/sql.h"
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QSqlQuery>
#include <QSqlRecord>

using V = ReportValue;

namespace {

// Millimetres from one printed line to the next (8-point lines).
constexpr double Step = 4.2;
// Room between a caption and its value.
constexpr double Gap = 1.2;
const ReportStyle Bold = ReportStyle().bold();
const ReportStyle Right = ReportStyle().right();

// The kind that selects the vehicle block and the six-line summary; every other titled kind gets
// kindBlock and the coverage table.
const QString Vehicle = QStringLiteral("VEICULOS");

// The width of a text in the report's font, in millimetres, measured as the layout measures it.
double widthOf(const Report &r, const QString &text, const ReportStyle &style)
{
    // An off-screen image at a fixed 1200 dots per inch, built once on the first call, so the
    // measured widths don't depend on the screen; 1200 / 0.0254 turns dots per inch into dots per
    // metre (about 47244).
    static const QImage device = [] {
        QImage img(8, 8, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(1200 / 0.0254));
        img.setDotsPerMeterY(qRound(1200 / 0.0254));
        return img;
    }();
    // The advance in dots times 25.4 / 1200 gives millimetres: a text 600 dots wide measures 12.7
    // mm.
    return QFontMetricsF(r.font(style), &device).horizontalAdvance(text) * 25.4 / 1200;
}

// A caption followed by its value, which has the room up to `right`.
void pair(const Report &r, ReportBand &b, double x, double y, double right, const QString &caption,
          const ReportValue &value, const ReportStyle &captionStyle = ReportStyle())
{
    // The caption's box is its measured width plus 0.3 mm, so that rounding does not cut its last
    // letter.
    const double w = widthOf(r, caption, captionStyle) + 0.3;
    b.text(x, y, w, caption, captionStyle);
    // The value starts Gap past the caption and keeps at least 1 mm when the caption fills the
    // room. Example: x 0, right 45, a 10 mm caption gives w 10.3, and the value at 11.5 with 32.3
    // mm.
    b.text(x + w + Gap, y, std::max(1.0, right - x - w - Gap), value);
}

// A caption at `x` and its value ending at `right`: a line of a column of amounts.
void amountLine(ReportBand &b, double x, double y, double right, const QString &caption, const ReportValue &value,
                const ReportStyle &captionStyle = ReportStyle())
{
    // Caption and value share one box: the caption left-aligned and the value right-aligned on the
    // same line.
    b.text(x, y, right - x, caption, captionStyle);
    // The value is bold only when the caption's style is bold.
    b.text(x, y, right - x, value, Right.bold(captionStyle.isBold));
}

// A yes/no flag: "S", or "N" (an empty flag counts as "N").
ReportValue flag(const QString &column)
{
    return V::computed([column](const ReportContext &c) {
        // The test is exact: a lower-case "s" or an "S" with spaces prints "N".
        return c.value(column).toString() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    });
}

// "city - UF", or nothing when both are empty.
ReportValue cityAndState(const QString &city, const QString &state)
{
    return V::computed([city, state](const ReportContext &c) {
        const QString a = c.value(city).toString(), b = c.value(state).toString();
        // Only when both are empty does the line print nothing; a city without a state prints
        // "city - ".
        return a.isEmpty() && b.isEmpty() ? QString() : a + QStringLiteral(" - ") + b;
    });
}

// The one row the printout prints: every column of the policy as the window holds it, and the columns
// of its client, insurer, line and usage prefixed with "cliente.", "seguradora.", "ramo." and "uso.".
class PrintRow
{
public:
    // The query supplies only the column names; each value is read from the policy object by that
    // name.
    void addPolicy(const CurrentPolicy &policy)
    {
        QSqlQuery shape = Sql::exec(PolicyStatements::PolicyColumns, {},
                                    QStringLiteral("Lendo as colunas do seguro"));
        const QSqlRecord record = shape.record();
        for (int i = 0; i < record.count(); ++i) {
            columns << record.fieldName(i);
            values << policy.value(record.fieldName(i));
        }
    }
    void addRelated(const QString &prefix, const QString &sql, const QVariant &code)
    {
        // A null code is bound as Sql::nullInt().
        QSqlQuery q = Sql::exec(sql, {code.isNull() ? Sql::nullInt() : code}, QStringLiteral("Lendo os dados da apólice"));
        // Only the first row is used. When there is none, every column is still added with a null
        // value, so the row has the same columns either way.
        const bool found = q.next();
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i) {
            columns << prefix + record.fieldName(i);
            values << (found ? q.value(i) : QVariant());
        }
    }
    // columns and values stay parallel: each add appends one name and one value per field.
    QStringList columns;
    QVariantList values;
};

// Logo, title, the proposal's strip, the client, the insurer's strip.
void frame(Report &r, const QString &title)
{
    const double w = r.width();
    // Everything here goes into the page header band, so it repeats on each page the report
    // prints.
    ReportBand &b = r.pageHeader();
    b.picture(0, 0, 17, 0, Report::logo());
    b.text(0, 7, w, title, ReportStyle().center().bold().size(12));

    // y counts millimetres from the band's top; each strip's shade starts 1.2 mm above its text
    // and is 6 mm high.
    double y = 23;
    b.shade(0, y - 1.2, w, 6);
    // The right edge of each pair ends 2 mm before the next pair starts (48/50, 108/110, 138/140).
    pair(r, b, 2, y, 48, QStringLiteral("Dt. Remessa:"), V::date(QStringLiteral("dtremessa")), Bold);
    pair(r, b, 50, y, 108, QStringLiteral("Propósta:"), V::field(QStringLiteral("proposta")), Bold);
    pair(r, b, 110, y, 138, QStringLiteral("Item:"), V::field(QStringLiteral("numitem")), Bold);
    pair(r, b, 140, y, w - 2, QStringLiteral("Apólice:"), V::field(QStringLiteral("apolice")), Bold);

    y += 8;
    b.text(0, y, 60, QStringLiteral("Dados do Cliente:"), Bold);
    y += Step + 0.6;
    pair(r, b, 0, y, 118, QStringLiteral("Cliente:"), V::field(QStringLiteral("cliente.cliente")));
    pair(r, b, 120, y, 152, QStringLiteral("CPF:"), V::field(QStringLiteral("cliente.cpf")));
    pair(r, b, 154, y, w, QStringLiteral("CNPJ:"), V::field(QStringLiteral("cliente.cnpj")));
    y += Step;
    pair(r, b, 0, y, 118, QStringLiteral("Endereço:"), V::field(QStringLiteral("cliente.endereco")));
    pair(r, b, 120, y, w, QStringLiteral("Bairro:"), V::field(QStringLiteral("cliente.bairro")));
    y += Step;
    pair(r, b, 0, y, 118, QStringLiteral("Cidade:"),
         cityAndState(QStringLiteral("cliente.cidade"), QStringLiteral("cliente.uf")));
    pair(r, b, 120, y, 152, QStringLiteral("CEP:"), V::field(QStringLiteral("cliente.cep")));
    pair(r, b, 154, y, w, QStringLiteral("Tipo:"), V::field(QStringLiteral("cliente.tipofj")));

    y += Step + 3;
    b.shade(0, y - 1.2, w, 6);
    // The dates keep the room they need; the names share the rest.
    pair(r, b, 2, y, 66, QStringLiteral("Seguradora:"), V::field(QStringLiteral("seguradora.seguradora")), Bold);
    // The last three boxes are measured from the right edge. For a width of 190 mm, Ramo ends at
    // 106, Início Vigência takes 108 to 148 and Final Vigência 150 to 189.
    pair(r, b, 68, y, w - 84, QStringLiteral("Ramo:"), V::field(QStringLiteral("ramo.ramo")), Bold);
    pair(r, b, w - 82, y, w - 42, QStringLiteral("Início Vigência:"), V::date(QStringLiteral("iniciovigencia")), Bold);
    pair(r, b, w - 40, y, w - 1, QStringLiteral("Final Vigência:"), V::date(QStringLiteral("fimvigencia")), Bold);
    // The height is the strip's line plus 6.5 mm, so its shade, which ends 4.8 mm below that line,
    // fits in the band.
    b.setHeight(y + 6.5);
}

// The vehicle, its options, its financial details, deductibles and bonuses; returns the next free y.
double vehicleBlock(Report &r, ReportBand &b, double y)
{
    const double w = r.width();
    // The column edges repeat across rows (45/47, 100/102, 135/137), so the captions of different
    // rows line up.
    pair(r, b, 0, y, 45, QStringLiteral("Marca:"), V::field(QStringLiteral("marca")));
    pair(r, b, 47, y, 135, QStringLiteral("Tipo:"), V::field(QStringLiteral("tipo")));
    pair(r, b, 137, y, 163, QStringLiteral("Fabricação:"), V::field(QStringLiteral("anofabricacao")));
    pair(r, b, 165, y, w, QStringLiteral("Modelo:"), V::field(QStringLiteral("modelo")));
    y += Step;
    pair(r, b, 0, y, 45, QStringLiteral("Uso:"), V::field(QStringLiteral("uso.uso")));
    pair(r, b, 47, y, 100, QStringLiteral("Chassi:"), V::field(QStringLiteral("chassi")));
    pair(r, b, 102, y, 135, QStringLiteral("Placa:"), V::field(QStringLiteral("placa")));
    pair(r, b, 137, y, w, QStringLiteral("Câmbio:"), V::field(QStringLiteral("cambio")));
    y += Step;
    pair(r, b, 0, y, 45, QStringLiteral("Passageiros:"), V::field(QStringLiteral("capacidade")));
    pair(r, b, 47, y, 100, QStringLiteral("Portas:"), V::field(QStringLiteral("portas")));
    pair(r, b, 102, y, w, QStringLiteral("Combustível:"), V::field(QStringLiteral("combustivel")));
    y += Step;
    pair(r, b, 0, y, 45, QStringLiteral("Acessórios:"), V::field(QStringLiteral("acessorio")));
    pair(r, b, 47, y, 100, QStringLiteral("Cobertura de Vidros:"), V::field(QStringLiteral("cobertura_vidros")));

    // The accessories one under the other and the cover type on the left, the options box on the right.
    y += Step + 1.5;
    // top keeps the first accessory line, so the options box drawn after the loop starts level
    // with it.
    const double top = y;
    for (int i = 1; i <= 4; ++i) {
        b.text(4, y, 88, V::field(QStringLiteral("acessorio%1").arg(i)));
        y += Step;
    }
    // After the four accessory lines y is top + 4 * Step, so the cover type is the fifth line on
    // the left.
    pair(r, b, 0, y, 96, QStringLiteral("Tipo de Cobertura:"), V::field(QStringLiteral("cobertura")));
    const struct {
        const char *caption, *column;
    } options[] = {{"Ar-condicionado:", "arcondicionado"},       {"Direção Hidráulica:", "direcaohidraulica"},
                   {"Bando de Couro:", "bco_couro"},             {"Freios ABS:", "freioabs"},
                   {"Air Bag - Passageiro:", "AirBag_passageiro"}, {"Air Bag - Motorista:", "AirBag_motorista"},
                   {"Trava Elétrica:", "travaeletrica"},         {"Vidro Elétrico:", "vidroeletrico"}};
    const double boxX = 100, boxW = w - boxX;
    // The box holds a heading line and four rows of two options: 5 * Step + 2.2 mm, from 1.5 mm
    // above top.
    b.box(boxX, top - 1.5, boxW, 5 * Step + 2.2);
    b.text(boxX + 2, top - 0.5, 60, QStringLiteral("Opções do Veículo:"), Bold);
    for (int i = 0; i < 8; ++i) {
        const double x = boxX + 2 + (i % 2) * (boxW / 2);
        // The options fill left then right, row by row. Example: i = 5 lands in the right half (5
        // % 2 = 1) on row 3 (1 + 5 / 2), at top - 0.5 + 3 * Step.
        const double yy = top - 0.5 + Step * (1 + i / 2);
        pair(r, b, x, yy, x + boxW / 2 - 4, QString::fromUtf8(options[i].caption), flag(QLatin1String(options[i].column)));
    }

    // The box ends at top + 5 * Step + 0.7 and y is top + 4 * Step here, so adding Step + 3 leaves
    // 2.3 mm below the box.
    y += Step + 3;
    b.text(0, y, 60, QStringLiteral("Detalhes Financeiro:"), Bold);
    y += Step + 0.5;
    const struct {
        const char *caption, *column;
        // amount chooses V::amount over V::field; only "I. S. Casco:" prints the raw field.
        bool amount;
    } left[] = {{"I. S. Casco:", "iscasco", false}, {"Vl. RCF (DM):", "rcf_dm", true},
                {"Vl. APP (Morte):", "app_morte", true}, {"Prêmio Automóvel:", "premio_auto", true},
                {"Prêmio APP:", "premio_app", true},  {"Prêmio DMH:", "premio_DMH", true}},
      right[] = {{"Vl. RCF (Danos Pessoais):", "rcf_dp", true}, {"Vl. APP (INV):", "app_inv", true},
                 {"Danos Morais (DMH):", "dmh", true},           {"Prêmio RCF:", "premio_rcf", true},
                 {"Prêmio 24 Hs:", "premio_24hs", true},         {"Prêmio Acessórios:", "premio_acess", true}};
    // The left and right lists have six lines each, printed in pairs on the same y.
    for (int i = 0; i < 6; ++i) {
        const auto value = [](const auto &line) {
            return line.amount ? V::amount(QLatin1String(line.column)) : V::field(QLatin1String(line.column));
        };
        amountLine(b, 0, y, 90, QString::fromUtf8(left[i].caption), value(left[i]), Bold);
        amountLine(b, 100, y, w, QString::fromUtf8(right[i].caption), value(right[i]), Bold);
        y += Step;
    }

    // "Franquias:" and "Bônus:" side by side.
    y += 2;
    // Two boxes of equal width with 4 mm between them across the page.
    const double half = (w - 4) / 2;
    b.box(0, y - 1.5, half, 3 * Step + 1.8);
    b.box(half + 4, y - 1.5, half, 3 * Step + 1.8);
    b.text(2, y - 0.5, 40, QStringLiteral("Franquias:"), Bold);
    b.text(half + 6, y - 0.5, 40, QStringLiteral("Bônus:"), Bold);
    // Each box holds two columns of amount lines: a 2 mm margin, col, a 4 mm gap, col and a 2 mm
    // margin add up to half.
    const double col = (half - 8) / 2;
    const double yy = y - 0.5 + Step;
    amountLine(b, 2, yy, 2 + col, QStringLiteral("Auto:"), V::amount(QStringLiteral("franquia_auto")));
    amountLine(b, 6 + col, yy, half - 2, QStringLiteral("Equipamento:"), V::amount(QStringLiteral("franquia_equipam")));
    amountLine(b, 2, yy + Step, 2 + col, QStringLiteral("Acessórios:"), V::amount(QStringLiteral("franquia_acess")));
    amountLine(b, 6 + col, yy + Step, half - 2, QStringLiteral("Carroceria:"), V::amount(QStringLiteral("franquia_carroc")));
    const double bx = half + 6;
    amountLine(b, bx, yy, bx + col, QStringLiteral("Auto:"), V::amount(QStringLiteral("bonus_auto")));
    amountLine(b, bx + col + 4, yy, w - 2, QStringLiteral("RCF (DM):"), V::amount(QStringLiteral("bonus_rcf_dm")));
    amountLine(b, bx, yy + Step, bx + col, QStringLiteral("RCF (DP):"), V::amount(QStringLiteral("bonus_rcf_dp")));
    // The bottom of the boxes, at y - 1.5 + 3 * Step + 1.8, plus 4 mm.
    return y - 1.5 + 3 * Step + 1.8 + 4;
}

// The block of a kind other than vehicle; returns the next free y.
double kindBlock(Report &r, ReportBand &b, const QString &especie, double y)
{
    const double w = r.width();
    // The kind is compared exactly; a kind not matched here, such as "SAUDE", gets no block and
    // the table starts at the same y.
    if (especie == QLatin1String("PREDIAL")) {
        b.text(0, y, 60, QStringLiteral("Endereço do Prédio"), Bold);
        y += Step + 0.5;
        pair(r, b, 0, y, w, QStringLiteral("Endereço:"), V::field(QStringLiteral("risco_endereco")));
        y += Step;
        pair(r, b, 0, y, 96, QStringLiteral("Cidade:"),
             cityAndState(QStringLiteral("risco_cidade"), QStringLiteral("risco_uf")));
        pair(r, b, 98, y, 156, QStringLiteral("Bairro:"), V::field(QStringLiteral("risco_bairro")));
        pair(r, b, 158, y, w, QStringLiteral("Cep:"), V::field(QStringLiteral("risco_cep")));
        // Each block leaves 3 mm below its last line before the coverage table.
        return y + Step + 3;
    }
    if (especie == QLatin1String("FRANQUIA") || especie == QLatin1String("DIVERSOS") || especie == QLatin1String("RCO")) {
        b.text(0, y, 60, QStringLiteral("Bem Segurado"), Bold);
        b.text(0, y + Step + 0.5, w, V::field(QStringLiteral("bemsegurado")));
        return y + 2 * Step + 3.5;
    }
    if (especie == QLatin1String("VIDA")) {
        b.text(0, y, 60, QStringLiteral("Dependentes"), Bold);
        y += Step + 0.5;
        // The names come from the parameters d1 to d10 that create sets for "VIDA"; all ten lines
        // are laid out, and unused ones print empty.
        for (int i = 1; i <= PolicyPrintout::DependentLines; ++i) {
            b.text(4, y, w - 4, V::param(QStringLiteral("d%1").arg(i)));
            y += Step;
        }
        return y + 3;
    }
    if (especie == QLatin1String("AERONAVE")) {
        // mid splits the block into two columns; the left values end 3 mm before it.
        const double mid = 97;
        pair(r, b, 0, y, mid - 3, QStringLiteral("Tipo:"), V::field(QStringLiteral("TipoAeronave")));
        // The use chosen in "Utilidade Aeronave:" (kept in `uso`); a row stored elsewhere with only the
        // text of UtilidadeAeronave prints that text.
        pair(r, b, mid, y, w, QStringLiteral("Utilidade:"), V::computed([](const ReportContext &c) {
                 const QString chosen = c.value(QStringLiteral("uso.uso")).toString();
                 return chosen.isEmpty() ? c.value(QStringLiteral("UtilidadeAeronave")).toString() : chosen;
             }));
        y += Step;
        pair(r, b, 0, y, mid - 3, QStringLiteral("Modelo:"), V::field(QStringLiteral("ModelAeronave")));
        pair(r, b, mid, y, w, QStringLiteral("Fabricação:"), V::field(QStringLiteral("AnoFabAeronave")));
        y += Step;
        pair(r, b, 0, y, mid - 3, QStringLiteral("Passageiros:"), V::field(QStringLiteral("QtPassageiros")));
        pair(r, b, mid, y, w, QStringLiteral("Peso Bagagens:"), V::amount(QStringLiteral("PesoBagagens")));
        y += Step;
        pair(r, b, 0, y, mid - 3, QStringLiteral("Tripulantes:"), V::field(QStringLiteral("QtTripulante")));
        pair(r, b, mid, y, w, QStringLiteral("Peso Máximo:"), V::amount(QStringLiteral("PesoMaxAeronave")));
        y += Step;
        pair(r, b, 0, y, mid - 3, QStringLiteral("Colo:"), V::field(QStringLiteral("QtColos")));
        return y + Step + 3;
    }
    return y; // health: nothing of its own
}

// The coverage items: bold headings over twelve lines, in a box.
double coverageTable(Report &r, ReportBand &b, double y)
{
    const double w = r.width();
    // A heading line plus CoverageLines lines plus 2.4 mm: 13 × 4.2 + 2.4 = 57 mm.
    const double height = (PolicyPrintout::CoverageLines + 1) * Step + 2.4;
    b.box(0, y - 1.2, w, height);
    b.shade(0, y - 1.2, w, Step + 0.6);
    // Columns: name, then four amounts each ending at its right edge.
    const double ends[] = {112, 140, 168, w - 2};
    const double width = 26;
    b.text(2, y, 80, QStringLiteral("Coberturas:"), Bold);
    const char *const headings[] = {"Vl. Cobertura:", "Prêmio:", "I. S.:", "Taxa:"};
    for (int k = 0; k < 4; ++k)
        b.text(ends[k] - width, y, width, QString::fromUtf8(headings[k]), Right.bold());
    // The heading line takes Step + 0.6, matching the shaded strip drawn over it.
    y += Step + 0.6;
    for (int i = 1; i <= PolicyPrintout::CoverageLines; ++i) {
        // c1 to c12 hold the item names, and vl, p, is and tx their amounts, which create sets as
        // text already formatted.
        b.text(2, y, ends[0] - width - 4, V::param(QStringLiteral("c%1").arg(i)));
        const QString names[] = {QStringLiteral("vl%1"), QStringLiteral("p%1"), QStringLiteral("is%1"),
                                 QStringLiteral("tx%1")};
        for (int k = 0; k < 4; ++k)
            b.text(ends[k] - width, y, width, V::param(names[k].arg(i)), Right);
        y += Step;
    }
    return y + 3;
}

// "Resumo:" in a box: the six net premiums of a vehicle beside the totals, or the totals alone.
void summary(Report &r, bool vehicle)
{
    const double w = r.width();
    ReportBand &b = r.summary();
    const double top = 1;
    // The vehicle prints six rows of two columns; the other kinds print the six totals in three
    // rows. The box also holds the heading, so a vehicle's is (6 + 1) × 4.2 + 3 = 32.4 mm.
    const int lines = vehicle ? 6 : 3;
    b.box(0, top, w, (lines + 1) * Step + 3);
    b.text(2, top + 1, 40, QStringLiteral("Resumo:"), Bold);
    const struct {
        const char *caption, *column;
    } perCover[] = {{"Prêmio Líquido Auto:", "premio_liq_auto"},   {"Prêmio Líquido Acessório:", "premio_liq_acess"},
                    {"Prêmio Líquido RCF:", "premio_liq_rcf"},     {"Prêmio Líquido APP:", "premio_liq_app"},
                    {"Prêmio Líquido 24 Hs:", "premio_liq_24hs"},  {"Prêmio Líquido DHM:", "premio_DMH"}},
      totals[] = {{"Prêmio Líquido Total:", "premio_liq_total"}, {"Desconto:", "desconto"},
                  {"Adic. Fracionamento:", "adic_fracionamento"}, {"Custo Apólice:", "custo_apolice"},
                  {"IOF:", "iof"},                               {"Prêmio Total:", "premio_total"}};
    // The first amount line sits one Step plus 0.5 mm below the heading.
    const double y0 = top + 1 + Step + 0.5;
    const double half = w / 2;
    if (vehicle) {
        for (int i = 0; i < 6; ++i) {
            amountLine(b, 4, y0 + i * Step, half - 6, QString::fromUtf8(perCover[i].caption),
                       V::amount(QLatin1String(perCover[i].column)));
            amountLine(b, half + 4, y0 + i * Step, w - 4, QString::fromUtf8(totals[i].caption),
                       V::amount(QLatin1String(totals[i].column)), i == 5 ? Bold : ReportStyle());
        }
        return;
    }
    for (int i = 0; i < 6; ++i) {
        // Totals 0 to 2 go in the left column and 3 to 5 in the right, each on row i % 3.
        const double x = i < 3 ? 4 : half + 4;
        const double right = i < 3 ? half - 6 : w - 4;
        amountLine(b, x, y0 + (i % 3) * Step, right, QString::fromUtf8(totals[i].caption),
                   V::amount(QLatin1String(totals[i].column)), i == 5 ? Bold : ReportStyle());
    }
}

}

QString PolicyPrintout::title(const QString &especie)
{
    // Built once on the first call. value() returns an empty string for a kind not listed, which
    // create takes as no printout.
    static const QHash<QString, QString> titles = {
        {QStringLiteral("VEICULOS"), QStringLiteral("Seguro de Veículos")},
        {QStringLiteral("SAUDE"), QStringLiteral("Seguro de Saúde")},
        {QStringLiteral("PREDIAL"), QStringLiteral("Seguro de Predial")},
        {QStringLiteral("FRANQUIA"), QStringLiteral("Seguro de Franquia")},
        {QStringLiteral("DIVERSOS"), QStringLiteral("Seguro Diversos")},
        {QStringLiteral("RCO"), QStringLiteral("Seguro de RCO")},
        {QStringLiteral("VIDA"), QStringLiteral("Seguro de Vida")},
        {QStringLiteral("AERONAVE"), QStringLiteral("Seguro de Aeronave")}};
    return titles.value(especie);
}

std::unique_ptr<Report> PolicyPrintout::create(const CurrentPolicy &policy)
{
    const QString especie = policy.kind();
    const QString titulo = title(especie);
    const QVariant code = policy.policyCode();
    // Without a title or a policy code, no query runs and no report is built.
    if (titulo.isEmpty() || code.isNull())
        return nullptr;

    auto report = std::make_unique<Report>(titulo, Report::Portrait);
    Report &r = *report;

    PrintRow row;
    row.addPolicy(policy);
    row.addRelated(QStringLiteral("cliente."), PolicyStatements::Client,
                   policy.clientCode());
    row.addRelated(QStringLiteral("seguradora."), PolicyStatements::Insurer,
                   policy.value(QStringLiteral("codseguradora")));
    row.addRelated(QStringLiteral("ramo."), PolicyStatements::Line,
                   policy.value(QStringLiteral("codramo")));
    // The usage of a vehicle, and the use of an aircraft ("Utilidade:"), which the window keeps in `uso`.
    row.addRelated(QStringLiteral("uso."), PolicyStatements::Usage,
                   policy.value(QStringLiteral("uso")));
    // A single data row; each V::field and V::amount in the layout reads its column from it by
    // name.
    r.setRows(row.columns, {row.values});

    const bool vehicle = especie == Vehicle;
    // The coverage items are read only for the kinds other than vehicle; items past CoverageLines
    // are left unread.
    if (!vehicle) {
        // Every slot is set, the unused ones empty.
        QSqlQuery q = Sql::exec(PolicyStatements::CoverageItems, {code}, QStringLiteral("Lendo as coberturas do seguro"));
        for (int i = 1; i <= CoverageLines; ++i) {
            // Once the query runs out, every later slot gets empty texts, so each of the sixty
            // names the table reads is set.
            const bool item = q.next();
            const auto amount = [&](const char *column) {
                // The amounts are formatted here, so the table prints them as text.
                return item ? Fmt::amount(q.value(QLatin1String(column)).toDouble()) : QString();
            };
            r.setParameter(QStringLiteral("c%1").arg(i), item ? q.value(QStringLiteral("cobertura")).toString() : QString());
            r.setParameter(QStringLiteral("vl%1").arg(i), amount("vlcobertura"));
            r.setParameter(QStringLiteral("p%1").arg(i), amount("premio"));
            r.setParameter(QStringLiteral("is%1").arg(i), amount("vlis"));
            r.setParameter(QStringLiteral("tx%1").arg(i), amount("taxa"));
        }
    }
    if (especie == QLatin1String("VIDA")) {
        // Only "VIDA" has dependents; up to DependentLines names are read, and the remaining slots
        // are set empty.
        QSqlQuery q = Sql::exec(PolicyStatements::Dependents, {code}, QStringLiteral("Lendo os dependentes do seguro"));
        for (int i = 1; i <= DependentLines; ++i)
            r.setParameter(QStringLiteral("d%1").arg(i), q.next() ? q.value(QStringLiteral("nome")).toString() : QString());
    }

    // The layout comes after the data: the header, then the detail band from 1.5 mm, then the
    // summary.
    frame(r, titulo);
    ReportBand &block = r.detail();
    double y = 1.5;
    if (vehicle) {
        vehicleBlock(r, block, y);
    } else {
        // For the other kinds, the coverage table starts at the y where kindBlock's block ends.
        y = kindBlock(r, block, especie, y);
        coverageTable(r, block, y);
    }
    summary(r, vehicle);
    return report;
}
