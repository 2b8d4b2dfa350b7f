/*
 * A window with one Backup command. The command checks that the connection is local, makes sure
 * the dated backup folder exists, and runs BackupEngine under a non-modal progress dialog. The
 * engine's stepChanged and progress signals update the dialog. Its finished signal removes the
 * dialog, re-enables the buttons and reports the cancel, failure or success. The backup date is
 * recorded only on success. While a backup runs, both Escape and Sair are ignored.
 */
#include "tfrmbackup.h"
#include "data/parameterstatements.h"
#include "forms/forms.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void cancelledMessage(QWidget *parent)
{
    // Shown with Yes and No buttons; the answer is not used.
    Msg::show(parent, QMessageBox::Warning, QStringLiteral("Atenção"), QStringLiteral("Processo de cópia cancelada."),
              QMessageBox::Yes | QMessageBox::No);
}

}

TfrmBackup::TfrmBackup(QWidget *parent) : TfrmModelo(parent)
{
    setWindowTitle(QStringLiteral("Backup do Sistema"));
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {}, btnSair);
    connect(btnSair, &QPushButton::clicked, this, &TfrmBackup::btnSairClick);

    auto *layout = new QVBoxLayout(pnlConteudo());
    layout->setContentsMargins(24, 16, 24, 16);
    btnBackup = new QPushButton(QStringLiteral("Backup"), pnlConteudo());
    btnBackup->setObjectName(QStringLiteral("btnBackup"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(40);
    btnBackup->setFont(font);
    btnBackup->setMinimumHeight(90);
    btnBackup->setAutoDefault(false);
    layout->addWidget(btnBackup);
    connect(btnBackup, &QPushButton::clicked, this, &TfrmBackup::btnBackupClick);
    // The window opens on its one command.
    QWidget::setTabOrder(btnBackup, btnSair);
    btnBackup->setFocus();
    // The toolbar's height plus 130 pixels for the one large button.
    resize(360, TfrmModelo::ToolbarHeight + 130);

    connect(&m_engine, &BackupEngine::stepChanged, this, &TfrmBackup::showStep);
    connect(&m_engine, &BackupEngine::progress, this, &TfrmBackup::showProgress);
    connect(&m_engine, &BackupEngine::finished, this, &TfrmBackup::engineFinished);
}

bool TfrmBackup::isRunning() const
{
    return m_engine.isRunning();
}

void TfrmBackup::reject()
{
    // Escape goes through reject(), so it does nothing while a backup runs.
    if (!isRunning())
        TfrmModelo::reject();
}

void TfrmBackup::btnSairClick()
{
    if (!isRunning())
        close();
}

bool TfrmBackup::datedFolder(QString *folder)
{
    const AppSettings &settings = Database::settings();
    // The settings' backup root wins; when it is empty, the system's backup folder is used.
    const QString root = settings.backupRoot.isEmpty() ? SystemServices::instance().backupDir() : settings.backupRoot;
    *folder = BackupEngine::datedFolder(root, m_when.date());
    // An existing dated folder is used as it is, without asking and without creating its files
    // subfolder.
    if (QFileInfo(*folder).isDir())
        return true;
    // Declining cancels the backup and shows the same message as a cancelled run.
    if (!Msg::question(this, QStringLiteral("Não existe o diretório deseja criar?"), QStringLiteral("Atenção"))) {
        cancelledMessage(this);
        return false;
    }
    // One level, as always: the backup root itself must be there (a disk not mounted is not replaced
    // by a folder on another one).
    if (!QFileInfo(root).isDir()) {
        Msg::error(this, QStringLiteral("A pasta de cópias %1 não existe; o backup não foi feito.").arg(root));
        return false;
    }
    const QString name = QFileInfo(*folder).fileName();
    // mkdir, not mkpath, creates one level under the root and then the files subfolder; if the
    // second fails, the dated folder stays.
    if (!QDir(root).mkdir(name) || !QDir(*folder).mkdir(BackupEngine::filesFolderName())) {
        Msg::error(this, QStringLiteral("Não foi possível criar a pasta %1; o backup não foi feito.").arg(*folder));
        return false;
    }
    return true;
}

void TfrmBackup::btnBackupClick()
{
    if (isRunning())
        return;
    // The copy is taken on the server's own machine: the host must be exactly "localhost".
    const QString host = Database::host();
    if (host != QLatin1String("localhost")) {
        Msg::warning(this, QStringLiteral("Não posso fazer o backup de seu banco de dados somente na máquina de IP ") + host,
                     QStringLiteral("Atenção"));
        return;
    }
    // The same moment names the dated folder and is later stored as the backup date.
    m_when = SystemServices::instance().now();
    QString folder;
    if (!datedFolder(&folder))
        return;

    BackupRequest request;
    request.settings = Database::settings();
    request.host = host;
    request.database = Database::databaseName();
    request.datedFolder = folder;
    request.when = m_when;

    m_progress = new QProgressDialog(this);
    m_progress->setObjectName(QStringLiteral("dlgProgresso"));
    m_progress->setWindowTitle(windowTitle());
    m_progress->setCancelButtonText(QStringLiteral("Cancelar"));
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setMinimumDuration(0);
    m_progress->setMinimumWidth(420);
    // A range of 0 to 0 shows a busy bar until a step reports its size.
    m_progress->setRange(0, 0);
    // Not modal of its own: the window's buttons are disabled meanwhile, and its Cancel stays usable.
    m_progress->setWindowModality(Qt::NonModal);
    // Cancel only asks the engine to stop; with auto close and reset off, the dialog stays until
    // finished().
    connect(m_progress, &QProgressDialog::canceled, &m_engine, &BackupEngine::cancel);
    setRunning(true);
    m_progress->show();
    m_engine.start(request);
}

void TfrmBackup::showStep(BackupEngine::Step step)
{
    m_stepText = BackupEngine::stepText(step);
    if (m_progress)
        m_progress->setRange(0, 0); // busy until the step reports its size
    showProgress(m_engine.bytesCopied(), 0);
}

void TfrmBackup::showProgress(qint64 bytes, qint64 expected)
{
    if (!m_progress)
        return;
    // Shown in thousandths: 250 of 1000 bytes gives 250. An unknown size, or a count beyond the
    // expected one, leaves the bar as it was.
    if (expected > 0 && bytes <= expected) {
        m_progress->setRange(0, 1000);
        m_progress->setValue(int(bytes * 1000 / expected));
    }
    // The label always shows the current step and the bytes copied so far.
    m_progress->setLabelText(QStringLiteral("%1...\n%2 copiados").arg(m_stepText, BackupEngine::sizeText(bytes)));
}

void TfrmBackup::setRunning(bool running)
{
    // Both buttons stay disabled for the whole run; the dialog's Cancel is the only control left.
    btnBackup->setEnabled(!running);
    btnSair->setEnabled(!running);
}

void TfrmBackup::engineFinished()
{
    if (m_progress) {
        m_progress->disconnect(&m_engine); // closing it is no cancel
        m_progress->hide();                 // before the message box, whose loop would keep it
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    setRunning(false);
    const BackupFailure failure = m_engine.failure();
    // A cancel shows the cancelled message and no error.
    if (failure.kind() == BackupFailure::Canceled) {
        cancelledMessage(this);
        return;
    }
    if (!failure.isNone()) {
        Msg::error(this, QStringLiteral("O backup não foi feito.\n\n") + failure.message());
        return;
    }
    // The login's warning about an old backup clears with this date.
    try {
        // A database error while recording the date is shown instead of the success message.
        Sql::exec(ParameterStatements::SetLastBackup, {m_when},
                  QStringLiteral("Registrando a data do backup"));
    } catch (const DbError &e) {
        Msg::dbError(this, e);
        return;
    }
    Msg::information(this, QStringLiteral("Processo concluído com sucesso!"));
}
