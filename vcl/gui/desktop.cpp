#include "vcl/gui/desktop.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace vcl {
namespace {

bool StartDetached(const std::string& program, const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args) list << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

std::string FindProgram(const std::string& program) {
    return QStandardPaths::findExecutable(QString::fromStdString(program)).toStdString();
}

bool Refuse(std::string* reason, const std::string& why) {
    if (reason) *reason = why;
    return false;
}

}  // namespace

DesktopOpener::DesktopOpener() : start_(StartDetached), find_(FindProgram) {}
DesktopOpener::DesktopOpener(Starter starter, Finder finder) : start_(std::move(starter)), find_(std::move(finder)) {}

DesktopOpener& DesktopOpener::Instance() {
    static DesktopOpener opener;
    return opener;
}

bool DesktopOpener::Open(const std::string& verb, const std::string& target, std::string* reason) {
    std::string resolved;
    if (!CheckOpenTarget(verb, target, resolved, reason)) return false;
    const bool web = resolved.find("://") != std::string::npos;  // files resolve to absolute paths
    if (verb == "print") {
        const std::string lp = find_("lp");
        if (lp.empty()) return Refuse(reason, "Cannot print " + target + ": no print command (lp) is installed");
        if (!start_(lp, {resolved})) return Refuse(reason, "Cannot start the print command for " + target);
        return true;
    }
    const std::string opener = find_("xdg-open");
    if (!opener.empty()) {
        if (!start_(opener, {resolved})) return Refuse(reason, "Cannot start xdg-open for " + target);
        return true;
    }
    const QUrl url = web ? QUrl(QString::fromStdString(resolved)) : QUrl::fromLocalFile(QString::fromStdString(resolved));
    if (!QDesktopServices::openUrl(url)) return Refuse(reason, "No program opens " + target);
    return true;
}

void DesktopSound::Beep() { QApplication::beep(); }

void DesktopSound::Sleep(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DesktopSound& DesktopSound::Instance() {
    static DesktopSound sound;
    return sound;
}

namespace {

// A directory of this user that no one else may enter or write, not reached through a link.
bool IsPrivateFolder(const std::string& path) {
    struct stat info{};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

// The folder of the channels: the user's runtime folder when it is private, else a folder of
// the user's own in the temporary folder, made closed to others; "" when neither can be had
// (then no channel is made and none is trusted).
std::string ChannelFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/' && IsPrivateFolder(runtime))
        return runtime;
    const std::string own = QDir::tempPath().toStdString() + "/velmora-" + std::to_string(::geteuid());
    ::mkdir(own.c_str(), S_IRWXU);
    return IsPrivateFolder(own) ? own : std::string();
}

// The other end of a connected socket runs as this user.
bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

}  // namespace

std::string LaterProgramChannel(const std::filesystem::path& folder) {
    const std::string channels = ChannelFolder();
    if (channels.empty()) return {};
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
    const QByteArray key = QByteArray::fromStdString((ec ? folder : canonical).string()) + "|" +
                           QByteArray::number(static_cast<qulonglong>(::geteuid()));
    const QByteArray name = "velmora-" + QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return channels + "/" + name.toStdString();
}

namespace {

bool SocketAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Waits up to `ms` for `events` on `fd` (a signal does not cut the wait short).
bool WaitFor(int fd, short events, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (n > 0) return (p.revents & events) != 0;
        if (n == 0 || errno != EINTR) return false;
    }
}

// The holder's end: a listening socket watched by the event loop, and the requests in progress.
class TChannel : public QObject {
public:
    TChannel(int fd, std::string path, std::function<void()> raise)
        : QObject(qApp), fd_(fd), path_(std::move(path)), raise_(std::move(raise)) {
        accept_ = new QSocketNotifier(static_cast<qintptr>(fd_), QSocketNotifier::Read, this);
        QObject::connect(accept_, &QSocketNotifier::activated, this, [this] { Accept(); });
    }
    ~TChannel() override {
        // The watchers go before their sockets are closed.
        for (auto& [fd, request] : requests_) {
            delete request.Notifier;
            ::close(fd);
        }
        delete accept_;
        ::close(fd_);
        ::unlink(path_.c_str());
    }

private:
    struct TRequest {
        QSocketNotifier* Notifier = nullptr;
        std::string Text;
    };

    void Accept() {
        for (;;) {
            const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            // Only this user's programs are answered.
            if (!PeerIsThisUser(fd)) {
                ::close(fd);
                continue;
            }
            auto* notifier = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, this);
            requests_[fd].Notifier = notifier;
            QObject::connect(notifier, &QSocketNotifier::activated, this, [this, fd] { Read(fd); });
        }
    }

    void Read(int fd) {
        auto it = requests_.find(fd);
        if (it == requests_.end()) return;
        char buffer[64];
        bool done = false, forward = false;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                it->second.Text.append(buffer, static_cast<size_t>(n));
                // A request is one short line: anything longer is no request of ours.
                if (it->second.Text.find("forward") != std::string::npos) { done = forward = true; break; }
                if (it->second.Text.size() > 256) { done = true; break; }
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            done = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        if (!done) return;
        if (forward) {
            static const char answer[] = "ok\n";
            (void)!::send(fd, answer, sizeof answer - 1, MSG_NOSIGNAL);
        }
        it->second.Notifier->setEnabled(false);
        it->second.Notifier->deleteLater();
        ::close(fd);
        requests_.erase(it);
        if (forward && raise_) raise_();
    }

    int fd_;
    std::string path_;
    std::function<void()> raise_;
    QSocketNotifier* accept_ = nullptr;
    std::map<int, TRequest> requests_;
};

// Binds `fd` at `path` in the private channel folder, open to this user only. The folder's lock
// is ours: a channel left there by a program that was killed is no one's and is replaced.
bool BindPrivately(int fd, const std::string& path) {
    sockaddr_un address;
    if (!SocketAddress(path, address)) return false;
    struct stat info{};
    if (::lstat(path.c_str(), &info) == 0) ::unlink(path.c_str());
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
}

// The channel's path for the signal handler, which may call nothing but the system.
char gChannelPath[sizeof(sockaddr_un::sun_path)] = {};

// Ended by SIGTERM or SIGINT: the channel goes as at the end of the program, then the signal
// ends the program as it would have (the handler is reset on entry and the signal raised again
// once the handler returns).
void RemoveChannelAndEnd(int signal) {
    const int saved = errno;
    if (gChannelPath[0]) ::unlink(gChannelPath);
    ::raise(signal);
    errno = saved;
}

void RemoveChannelOnSignals(const std::string& path) {
    if (path.size() >= sizeof gChannelPath) return;
    std::memcpy(gChannelPath, path.c_str(), path.size() + 1);
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction previous{};
        // A signal the program ignores (started in the background) or handles otherwise stays so.
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL ||
            (previous.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction action{};
        action.sa_handler = RemoveChannelAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace

void ListenForLaterPrograms(const std::filesystem::path& folder, std::function<void()> raise) {
    // (a process made by fork() is a program of its own)
    static pid_t listening = 0;
    if (listening == ::getpid() || !qApp) return;
    const std::string path = LaterProgramChannel(folder);
    if (path.empty()) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (!BindPrivately(fd, path) || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    listening = ::getpid();
    RemoveChannelOnSignals(path);
    new TChannel(fd, path, std::move(raise));
}

bool AskHolderToComeForward(const std::filesystem::path& folder) {
    const std::string path = LaterProgramChannel(folder);
    sockaddr_un address;
    if (path.empty() || !SocketAddress(path, address)) return false;
    // Only a socket of this user is asked, and only a program of this user is believed.
    struct stat info{};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid()) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool answered = false;
    const bool connected =
        (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
         ((errno == EINPROGRESS || errno == EAGAIN) && WaitFor(fd, POLLOUT, 2000))) &&
        PeerIsThisUser(fd);
    static const char request[] = "forward\n";
    if (connected && WaitFor(fd, POLLOUT, 2000) &&
        ::send(fd, request, sizeof request - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof request - 1)) {
        std::string reply;
        char buffer[16];
        while (reply.find("ok") == std::string::npos && reply.size() < 64 && WaitFor(fd, POLLIN, 3000)) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            reply.append(buffer, static_cast<size_t>(n));
        }
        answered = reply.find("ok") != std::string::npos;
    }
    ::close(fd);
    return answered;
}

}  // namespace vcl
