#include "platform/dateischreiber.h"

#include <QSaveFile>
#include <cerrno>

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

} // namespace

std::unique_ptr<Schreibdatei> QtDateischreiber::oeffnen(const QString& pfad, QString& fehler)
{
    // A pipe or device in the target's place (also through a link) is never replaced.
    fehler = keineGewoehnlicheDatei(pfad);
    if (!fehler.isEmpty())
        return nullptr;
    auto datei = std::make_unique<QSaveFile>(pfad);
    if (!datei->open(QIODevice::WriteOnly)) {
        fehler = dateifehlerText(pfad, *datei, false);
        return nullptr;
    }
    return std::make_unique<QtSchreibdatei>(std::move(datei));
}

} // namespace vetlon
