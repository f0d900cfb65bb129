#include "shell/show_request_server.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

#include "common/show_request_channel.h"

namespace velmora {

namespace {

// More connections at once than anyone who only wants the window shown
// would open: the rest are turned away.
constexpr int kMaxOpenConnections = 8;

// How long to wait for an instance that may be listening already.
constexpr int kProbeMilliseconds = 500;

QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

void Drop(QLocalSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace

ShowRequestServer::ShowRequestServer(QObject* parent, QString serverName, std::chrono::milliseconds patience)
    : QObject(parent), server_(new QLocalServer(this)), name_(std::move(serverName)), patience_(patience)
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &ShowRequestServer::AcceptConnections);
}

ShowRequestServer::~ShowRequestServer() = default;

QString ShowRequestServer::DefaultServerName()
{
    return QString::fromStdString(ShowRequestServerName());
}

bool ShowRequestServer::Listen()
{
    if (server_->isListening()) return true;
    error_.clear();
    // A running instance answers the door; a socket left by a crashed one
    // refuses at once, and may then be replaced.
    {
        QLocalSocket probe;
        probe.connectToServer(name_);
        if (probe.waitForConnected(kProbeMilliseconds)) {
            probe.abort();
            error_ = QStringLiteral("Another Velmora listens at %1").arg(name_);
            return false;
        }
    }
    if (server_->listen(name_)) return true;
    if (server_->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(name_);
        if (server_->listen(name_)) return true;
    }
    error_ = QStringLiteral("Cannot listen at %1: %2").arg(name_, server_->errorString());
    return false;
}

bool ShowRequestServer::IsListening() const
{
    return server_->isListening();
}

void ShowRequestServer::AcceptConnections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (open_ >= kMaxOpenConnections) {
            Drop(socket);
            continue;
        }
        ++open_;
        connect(socket, &QObject::destroyed, this, [this] { --open_; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Never hold more than one byte beyond the request.
        socket->setReadBufferSize(static_cast<qint64>(kShowRequestMessage.size()) + 1);
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [socket] { Drop(socket); });
        deadline->start(patience_);
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] { ReadRequest(socket, *received); });
        if (socket->bytesAvailable() > 0) ReadRequest(socket, *received);
    }
}

void ShowRequestServer::ReadRequest(QLocalSocket* socket, QByteArray& received)
{
    const QByteArray request = Bytes(kShowRequestMessage);
    while (socket->bytesAvailable() > 0) {
        received += socket->read(request.size() + 1 - received.size());
        // Anything that is not the start of the request, or goes on
        // beyond it, is not ours to act on.
        if (!request.startsWith(received)) {
            Drop(socket);
            return;
        }
        if (received == request) {
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            socket->write(Bytes(kShowRequestAnswer));
            socket->disconnectFromServer();
            emit ShowRequested();
            return;
        }
    }
}

} // namespace velmora
