#pragma once
#include <QObject>

class QSocketNotifier;

namespace vetlon {

// The requests to end that reach the program from outside its windows: the session ending
// (SIGTERM, SIGHUP) and Ctrl+C in the terminal it was started from (SIGINT). A signal handler
// may do next to nothing, so each request is handed to the event loop and arrives there as
// `endeVerlangt`, also while a dialog's own loop runs. One instance at a time.
class Endesignale : public QObject {
    Q_OBJECT
public:
    explicit Endesignale(QObject* parent = nullptr);
    ~Endesignale() override;

signals:
    void endeVerlangt();

private:
    void lesen();

    QSocketNotifier* m_melder = nullptr;
};

} // namespace vetlon
