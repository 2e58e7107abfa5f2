#include "vcl/gui/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <chrono>
#include <thread>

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

}  // namespace vcl
