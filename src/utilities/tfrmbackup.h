#pragma once
#include "forms/tfrmmodelo.h"
#include "utilities/backupengine.h"
#include <QDateTime>

class QProgressDialog;
class QPushButton;

// "Backup do Sistema": one large "Backup" button and "Sair". The backup runs only on the server's
// own machine (the connection's host must be exactly "localhost"); it goes into the day's folder
// "<backup root>/<ddmmyyyy>" (created after a question when missing, with its "FotosDocumentos"),
// takes the consistent copy of the database in use with BackupEngine, its proof and the pictures and
// documents, while a progress dialog shows the step and the size copied and the window stays
// responsive. "Processo concluído com sucesso!" comes only when all of it succeeded and the date of
// the backup is recorded in cadparametos.UltBackup; any failure is reported with its reason.
class TfrmBackup : public TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmBackup(QWidget *parent);

    void btnBackupClick();
    void btnSairClick();

    bool isRunning() const;
    QProgressDialog *progressDialog() const { return m_progress; }

    QPushButton *btnBackup = nullptr;
    QPushButton *btnSair = nullptr;

public slots:
    // Refused while the backup runs: the window stays until it has ended.
    void reject() override;

private:
    // The folder of the day; false, after the messages, when the command stops.
    bool datedFolder(QString *folder);
    void showStep(BackupEngine::Step step);
    void showProgress(qint64 bytes, qint64 expected);
    void engineFinished();
    void setRunning(bool running);

    BackupEngine m_engine;
    QProgressDialog *m_progress = nullptr;
    QString m_stepText;
    QDateTime m_when;
};
