#include "platform/dateischreiber.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>

#include "platform/dateilesen.h"
#include "platform/textdatei.h"

namespace vetlon {

namespace {

class QtSchreibdatei : public Schreibdatei {
public:
    explicit QtSchreibdatei(std::unique_ptr<QSaveFile> datei) : m_datei(std::move(datei)) {}
    ~QtSchreibdatei() override
    {
        if (!m_uebernommen)
            m_datei->cancelWriting();
    }

    QString anhaengen(const QByteArray& daten) override
    {
        // flush() hands everything to the system, so a full disk or a size limit shows here.
        errno = 0;
        if (m_datei->write(daten) != daten.size() || !m_datei->flush())
            return systemfehler(*m_datei, errno);
        return {};
    }

    QString uebernehmen() override
    {
        // commit() flushes the temporary file to disk and renames it over the target.
        errno = 0;
        if (!m_datei->commit())
            return systemfehler(*m_datei, errno);
        m_uebernommen = true;
        return {};
    }

private:
    std::unique_ptr<QSaveFile> m_datei;
    bool m_uebernommen = false;
};

// The temporary file comes with the mode of the file it replaces (a new one with what the
// user's umask leaves); of a copy, group and others keep only what the copied file gives them.
// The owner's own rights stay, so that a read-only source still gives a file the program can
// replace later. An error text when the mode could not be set.
QString rechteAngleichen(QSaveFile& datei, const QString& vorbild)
{
    struct stat v {}, d {};
    if (vorbild.isEmpty() || ::stat(QFile::encodeName(vorbild).constData(), &v) != 0)
        return {};
    errno = 0;
    if (::fstat(datei.handle(), &d) != 0)
        return systemfehler(datei, errno);
    const mode_t bisher = d.st_mode & 0777;
    const mode_t modus = bisher & (v.st_mode | S_IRWXU);
    if (modus != bisher && ::fchmod(datei.handle(), modus) != 0)
        return systemfehler(datei, errno);
    return {};
}

} // namespace

std::unique_ptr<Schreibdatei> QtDateischreiber::oeffnen(const QString& pfad, QString& fehler, const QString& vorbild)
{
    // A pipe or device in the target's place (also through a link) is never replaced.
    fehler = keineGewoehnlicheDatei(pfad);
    if (!fehler.isEmpty())
        return nullptr;
    // QSaveFile creates the temporary file closed to everyone but the owner while the target
    // exists, and gives it the target's mode before anything is written; here it is a file
    // without a name until it takes the target's place, which no one else can open.
    auto datei = std::make_unique<QSaveFile>(pfad);
    if (!datei->open(QIODevice::WriteOnly)) {
        fehler = dateifehlerText(pfad, *datei, false);
        return nullptr;
    }
    if (const QString f = rechteAngleichen(*datei, vorbild); !f.isEmpty()) {
        datei->cancelWriting();
        fehler = f;
        return nullptr;
    }
    return std::make_unique<QtSchreibdatei>(std::move(datei));
}

} // namespace vetlon
