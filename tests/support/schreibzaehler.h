#pragma once
// Counts whole writes of a file through the write hook. The hook is asked at each step of one
// write (creating the temporary file, writing the text, the rename), so one counted write is the
// last of those calls.
#include <QString>

#include "platform/textdatei.h"

namespace vetlon {

class Schreibzaehler {
public:
    // Counts the writes of files whose path ends with `endung` (all files when empty).
    explicit Schreibzaehler(QString endung = {})
    {
        endung_() = std::move(endung);
        aufrufe_() = 0;
        setzeSchreibfehlerhaken(&haken);
    }
    ~Schreibzaehler() { setzeSchreibfehlerhaken(nullptr); }
    Schreibzaehler(const Schreibzaehler&) = delete;
    Schreibzaehler& operator=(const Schreibzaehler&) = delete;

    static int schreibvorgaenge() { return aufrufe_() / kSchritte; }

private:
    static constexpr int kSchritte = 3;
    static QString& endung_()
    {
        static QString e;
        return e;
    }
    static int& aufrufe_()
    {
        static int n = 0;
        return n;
    }
    static QString haken(const QString& pfad)
    {
        if (pfad.endsWith(endung_()))
            ++aufrufe_();
        return {};
    }
};

} // namespace vetlon
