/*
 * Hands clipboard text and links to Qt's desktop services, converting them from UTF-8 on the way.
 */
#include "app/DesktopDevice.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

namespace app {

DesktopDevice::DesktopDevice(const std::filesystem::path& dataDirectory) : Device(dataDirectory) {
    // Qt gives the language's English name, so a German system yields "German", not "de".
    systemLanguage = QLocale::languageToString(QLocale::system().language()).toStdString();
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void DesktopDevice::OpenLink(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

} // namespace app
