// A program that takes the X clipboard and never answers: it owns the CLIPBOARD selection and
// swallows every request for its data, as a program that hangs while it owns the clipboard.
// It prints "bereit" once it owns the clipboard and "gefragt" for each request it swallows; it
// ends when its standard input closes.
#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

class Schweigen : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t")
            return false;
        // The first byte of every X event is its type; 30 is SelectionRequest.
        const auto typ = static_cast<const unsigned char*>(nachricht)[0] & 0x7f;
        if (typ != 30)
            return false;
        std::fputs("gefragt\n", stdout);
        std::fflush(stdout);
        return true;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    Schweigen schweigen;
    app.installNativeEventFilter(&schweigen);
    QGuiApplication::clipboard()->setText(QStringLiteral("niemals gelesen\n"));
    if (!QGuiApplication::clipboard()->ownsClipboard())
        return 2;
    std::fputs("bereit\n", stdout);
    std::fflush(stdout);
    QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&eingabe, &QSocketNotifier::activated, &app, [] {
        char c;
        if (::read(STDIN_FILENO, &c, 1) <= 0)
            QGuiApplication::quit();
    });
    return app.exec();
}
