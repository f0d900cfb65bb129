#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QLocalServer;
class QLocalSocket;

namespace velmora {

// Listens for the show request of `velmora --show` on a local socket that
// only this user may connect to. A connection that sends exactly the request
// gets the answer and raises ShowRequested; anything else (another message,
// more bytes, or too slow a sender) is dropped without effect.
class ShowRequestServer : public QObject {
    Q_OBJECT
public:
    // `serverName` is this user's unless a test gives another; `patience` is
    // how long a connection may take to send the request.
    explicit ShowRequestServer(QObject* parent = nullptr, QString serverName = DefaultServerName(),
                               std::chrono::milliseconds patience = std::chrono::milliseconds(2000));
    ~ShowRequestServer() override;

    static QString DefaultServerName();

    // Starts listening. A socket left behind by an instance that crashed is
    // replaced; false when another instance listens already, or the socket
    // cannot be made (ErrorString says which).
    bool Listen();
    bool IsListening() const;
    QString ErrorString() const { return error_; }
    const QString& ServerName() const { return name_; }

signals:
    void ShowRequested();

private:
    void AcceptConnections();
    void ReadRequest(QLocalSocket* socket, QByteArray& received);

    QLocalServer* server_;
    QString name_;
    std::chrono::milliseconds patience_;
    QString error_;
    int open_ = 0;  // connections not yet finished
};

} // namespace velmora
