// The one writer: it replaces only regular files, and it never makes a file the reader would
// refuse.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include "platform/dateilesen.h"
#include "platform/dateischreiber.h"
#include "platform/textdatei.h"
#include "support/fifowaechter.h"

using namespace vetlon;

namespace {

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// Zero bytes beyond the reader's bound, without the memory: pages of zeros the system maps
// only when they are read, which a writer that refuses them never does.
class Nullbytes {
public:
    explicit Nullbytes(qint64 anzahl)
        : m_anzahl(size_t(anzahl)),
          m_seiten(::mmap(nullptr, m_anzahl, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))
    {
    }
    ~Nullbytes()
    {
        if (m_seiten != MAP_FAILED)
            ::munmap(m_seiten, m_anzahl);
    }
    Nullbytes(const Nullbytes&) = delete;
    Nullbytes& operator=(const Nullbytes&) = delete;

    bool ok() const { return m_seiten != MAP_FAILED; }
    QByteArray bytes(qint64 anzahl) const
    {
        return QByteArray::fromRawData(static_cast<const char*>(m_seiten), qsizetype(anzahl));
    }

private:
    size_t m_anzahl;
    void* m_seiten;
};

} // namespace

// A pipe in the target's place, or a link to one, is refused with what it is: it stays a pipe
// and no file is left beside it. (Replacing it would end another program's channel; a device
// in its place would be replaced the same way.)
TEST(Dateischreiber, PipeWirdNichtErsetzt)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.dat");
    const Fifowaechter waechter(pipe);
    ASSERT_TRUE(waechter.angelegt());
    const QString verweis = dir.filePath("verweis.dat");
    ASSERT_TRUE(QFile::link(pipe, verweis));
    const QStringList namen = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString& pfad : {pipe, verweis}) {
        SCOPED_TRACE(pfad.toStdString());
        QtDateischreiber schreiber;
        const Schreibergebnis r = sicherSchreiben(schreiber, pfad, "neu\r\n");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fehler, QStringLiteral("Der Pfad %1 ist eine benannte Pipe (FIFO) und keine Datei").arg(pfad));
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        EXPECT_TRUE(QFileInfo(verweis).isSymLink());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), namen);
    }
    EXPECT_FALSE(waechter.ausgeloest());
}

// Whatever would make the file larger than the reader reads is refused before a byte of it is
// written, whole or in pieces: the file stays as it was and no temporary file is left.
TEST(Dateischreiber, NichtsUeberDerLesegrenze)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("vetlon.dat");
    QtDateischreiber schreiber;
    ASSERT_TRUE(sicherSchreiben(schreiber, pfad, "alt\r\n").ok);
    const Nullbytes nullen(kGroessteLesbareDatei + 1);
    ASSERT_TRUE(nullen.ok());
    const QByteArray zuGross = nullen.bytes(kGroessteLesbareDatei + 1);

    const Schreibergebnis ganz = sicherSchreiben(schreiber, pfad, zuGross);
    EXPECT_FALSE(ganz.ok);
    EXPECT_EQ(ganz.fehler, QString::fromUtf8("Die Datei %1 wäre größer als 256 MB und könnte dann nicht mehr gelesen "
                                             "werden; sie wird daher nicht geschrieben")
                               .arg(pfad));
    EXPECT_EQ(ganz.fehler, zuGrossZumSchreiben(pfad));
    EXPECT_EQ(inhalt(pfad), "alt\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vetlon.dat"});

    // A download in pieces: the piece that passes the bound is refused, counting what came before.
    Schreibvorgang stueckweise(schreiber, pfad);
    ASSERT_TRUE(stueckweise.vorbereiten("x").ok);
    const Schreibergebnis zweites = stueckweise.anhaengen(nullen.bytes(kGroessteLesbareDatei));
    EXPECT_FALSE(zweites.ok);
    EXPECT_EQ(zweites.fehler, zuGrossZumSchreiben(pfad));
    EXPECT_FALSE(stueckweise.uebernehmen().ok);
    EXPECT_EQ(inhalt(pfad), "alt\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vetlon.dat"});
}
