// Appointment file: data folder, loading, header upgrade, block frame lines, repair save.
#include "evaluation/auswertung.h"
#include "evaluation/zeilenauszug.h"
#include "evaluation/standarddatei.h"
#include "platform/dateilesen.h"
#include "platform/textdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vetlon {

namespace {

const QString QM = QStringLiteral("\"");
const QString CR = QStringLiteral("\r");
const QString kDateiname = QStringLiteral("vetlon.dat");

QString mitTrenner(QString ordner)
{
    if (!ordner.endsWith(u'/'))
        ordner += u'/';
    return ordner;
}

bool leerNachTrimmen(const QString& z)
{
    return z.trimmed().isEmpty();
}

// "*", possibly after leading white space; trailing blanks make it another line.
bool istSternzeile(const QString& z)
{
    qsizetype i = 0;
    while (i < z.size() && z.at(i).isSpace())
        ++i;
    return z.mid(i) == QStringLiteral("*");
}

bool beginntMitAnfang(const QString& z, const QString& form, int laenge)
{
    return z.startsWith(form.left(laenge));
}

// A block header as the run accepts it: its name up to the colon in any case.
bool kopfInBeliebigerSchreibung(const QString& z)
{
    const qsizetype p = z.indexOf(u':') + 1;
    if (p <= 0)
        return false;
    const QString anfang = z.left(p).toLower();
    for (const QString& kopf : V_ST_Blocksyntax)
        if (kopf.left(kopf.indexOf(u':') + 1).toLower() == anfang)
            return true;
    return false;
}

const QStringList& ladefehlerZeilen()
{
    static const QStringList z{
        QStringLiteral("Die Vetlondatei (vetlon.dat) konnte nicht geladen werden."),
        QStringLiteral("Falls sie von einer anderen Anwendung gesperrt wird, beenden Sie bitte diese Anwendung."),
        QStringLiteral("Danach starten Sie Vetlon bitte neu. "),
    };
    return z;
}

} // namespace

void Auswertung::P_Speicherpfad_ermitteln()
{
    if (programmordner.isEmpty())
        programmordner = QCoreApplication::applicationDirPath();
    programmordner = mitTrenner(programmordner);
    const QString P = programmordner;

    auto portabel = [&] {
        V_ST_Speicherpfad = P;
        V_BL_portabel = true;
    };
    if (QFileInfo::exists(P + QStringLiteral("vetlon.por")))
        return portabel();

    const QString appdaten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (appdaten.isEmpty())
        return portabel();
    const QString A = mitTrenner(appdaten) + QStringLiteral("Vetlon");
    if (!QDir().mkpath(A))
        return portabel();

    V_ST_Speicherpfad = A + u'/';
    V_BL_portabel = false;
    // First run: take the program folder's files, but never overwrite one that exists (nor a
    // link that leads nowhere). Read and written as every file: what is no regular file in the
    // program folder is not copied; a failed copy is no error.
    for (const char* name : {"vetlon.ini", "vetlon.dat", "vetlon.bak"}) {
        const QString ziel = V_ST_Speicherpfad + QLatin1String(name);
        if (!QFileInfo::exists(ziel) && !QFileInfo(ziel).isSymLink())
            dateiKopieren(m_schreiber, P + QLatin1String(name), ziel);
    }
}

namespace {

// Missing or empty, as the bytes read say: the size a file system reports may be 0 for a file
// with content. Anything else that cannot be read (a folder, a pipe, a device) is no missing
// file and is never written over.
bool fehltOderLeer(const Dateiinhalt& d)
{
    return d.ok ? d.bytes.isEmpty() : d.fehlt;
}

} // namespace

bool Auswertung::F_DateiLaden()
{
    V_BL_DateiGeladen = false;
    V_SL_Vetlondatei.clear();
    const QString pfad = V_ST_Speicherpfad + kDateiname;

    Dateiinhalt gelesen = dateiLesen(pfad);
    if (fehltOderLeer(gelesen)) {
        V_BL_DateiGespeichert = false;
        if (!m_host.standarddateiSchreiben(pfad)) {
            // Written directly, without touching vetlon.bak: the backup may hold the last real data.
            if (textdateiSchreiben(m_schreiber, pfad, standarddatei(V_ST_Version, V_ST_Versionsjahr)).ok)
                V_BL_DateiGespeichert = true;
        }
        gelesen = dateiLesen(pfad);
        if (fehltOderLeer(gelesen)) {
            m_host.befehleFreigeben(false);
            m_host.anzeigeFehlerzeilen(ladefehlerZeilen());
            m_host.P_Timer();
            m_host.fehlerbox(ladefehlerZeilen()[0] + CR + CR + ladefehlerZeilen()[1] + CR + CR
                             + QStringLiteral("Danach starten Sie Vetlon bitte neu."));
            return false;
        }
    }

    Leseergebnis r;
    if (gelesen.ok)
        r = textAuswerten(pfad, gelesen.bytes);
    else
        r.fehler = gelesen.fehler;
    if (!r.ok) {
        const QString erste = QStringLiteral("Die Vetlondatei (vetlon.dat) konnte nicht geladen werden.");
        const QString zweite = QStringLiteral("Die Fehlermeldung lautet: ") + r.fehler + QStringLiteral(".");
        const QString dritte = QStringLiteral("Nach Beheben der Fehlerursache starten Sie Vetlon bitte neu.");
        m_host.befehleFreigeben(false);
        m_host.anzeigeFehlerzeilen({erste, zweite, dritte});
        m_host.P_Timer();
        m_host.fehlerbox(erste + CR + CR + zweite + CR + CR + dritte);
        return false;
    }
    V_SL_Vetlondatei = r.zeilen;
    // The stand of the bytes just read: a change after the read shows as a change.
    geladenerStand = r.stand;
    geladeneKodierung = r.kodierung;
    V_BL_DateiGeladen = true;
    V_BL_Fehlerkorrektur = false;
    m_host.befehleFreigeben(true);
    P_alteVBloecke(V_SL_Vetlondatei);
    return true;
}

void Auswertung::P_alteVBloecke(QStringList& Datei)
{
    const QString stern = QStringLiteral("*");
    const QString version = versionszeile(V_ST_Version);
    const QString hinweis1 = hinweiszeile1(V_ST_Versionsjahr);
    const QString email = emailzeile();
    bool eingefuegt = false;

    auto einfuegen = [&](int i, const QString& z) {
        Datei.insert(i, z);
        eingefuegt = true;
        V_BL_Fehlerkorrektur = true;
    };
    auto ersetzen = [&](int i, const QString& z) {
        Datei[i] = z;
        V_BL_Fehlerkorrektur = true;
    };

    if (Datei.size() >= 11) {
        // Lines 0..7 one after the other; an insertion moves the old line down, where the next
        // step looks at it.
        if (!istSternzeile(Datei[0]))
            einfuegen(0, stern);
        if (Datei[1] != version) {
            if (beginntMitAnfang(Datei[1], kAlteVersionszeile, 16) || beginntMitAnfang(Datei[1], version, 11))
                ersetzen(1, version);
            else
                einfuegen(1, version);
        }
        if (!istSternzeile(Datei[2]))
            einfuegen(2, stern);
        if (Datei[3] != hinweis1) {
            if (beginntMitAnfang(Datei[3], kAlteHinweiszeile1, 15) || beginntMitAnfang(Datei[3], hinweis1, 11))
                ersetzen(3, hinweis1);
            else
                einfuegen(3, hinweis1);
        }
        if (!istSternzeile(Datei[4]))
            einfuegen(4, stern);
        if (Datei[5] != kHinweiszeile2) {
            if (Datei[5].left(43) == kAlteHinweiszeile2.left(43))
                ersetzen(5, kHinweiszeile2);
            else
                einfuegen(5, kHinweiszeile2);
        }
        if (!istSternzeile(Datei[6]))
            einfuegen(6, stern);
        if (Datei[7] != email)
            einfuegen(7, email);
    } else {
        const QStringList kopf = kopfzeilen(V_ST_Version, V_ST_Versionsjahr);
        for (int i = 0; i < kopf.size(); ++i)
            Datei.insert(i, kopf[i]);
        eingefuegt = true;
        V_BL_Fehlerkorrektur = true;
    }

    const struct {
        const QString& form;
        int laenge;
    } alteKopfzeilen[] = {
        {kAlteVersionszeile, 16}, {version, 11},           {kAlteHinweiszeile1, 15},
        {hinweis1, 11},           {kHinweiszeile2, 20},     {kAlteHinweiszeile2, 20},
        {email, 13},              {kAlteAnschriftzeile1, 20}, {kAlteAnschriftzeile2, 20},
    };
    auto alteKopfzeile = [&](const QString& z) {
        for (const auto& f : alteKopfzeilen)
            if (beginntMitAnfang(z, f.form, f.laenge))
                return true;
        return false;
    };
    auto veralteterBlock = [](const QString& z) {
        const QString a = z.left(6).toUpper();
        return a == QStringLiteral("UEBERS") || a == QStringLiteral("OSTERN") || a == QStringLiteral("ADVENT")
            || a == QStringLiteral("FEIERT");
    };
    // One pass that copies what stays, so that a file full of blank lines costs no more than
    // reading it. Lines already copied are the lines "above" the current one.
    const int n = int(Datei.size());
    QStringList bleibt;
    bleibt.reserve(n);
    for (int k = 0; k < qMin(kKopfzeilenzahl, n); ++k)
        bleibt << Datei[k];
    bool geloescht = false;
    int i = kKopfzeilenzahl;
    while (i < n) {
        const QString& z = Datei[i];
        if (leerNachTrimmen(z) || (eingefuegt && alteKopfzeile(z))) {
            geloescht = true;
            ++i;
        } else if (veralteterBlock(z)) {
            geloescht = true;
            ++i;
            // Its comment lines above, but never the header's e-mail line.
            while (!bleibt.isEmpty() && (leerNachTrimmen(bleibt.last()) || bleibt.last().startsWith(u'*'))
                   && !bleibt.last().startsWith(email))
                bleibt.removeLast();
            // Its "J", "N" and "@" lines below, up to the first other line: an old file may hold
            // several such blocks one under the other. A block header is never taken: a
            // "Namenstage" or "Jährliche Vetlone" block may follow directly.
            while (i < n) {
                const QString& u = Datei[i];
                const QChar c = u.isEmpty() ? QChar() : u.at(0).toUpper();
                if (leerNachTrimmen(u) || c == u'@' || ((c == u'J' || c == u'N') && !kopfInBeliebigerSchreibung(u)))
                    ++i;
                else
                    break;
            }
        } else {
            bleibt << z;
            ++i;
        }
    }
    if (geloescht) {
        Datei = std::move(bleibt);
        V_BL_Fehlerkorrektur = true;
    }
}

bool Auswertung::F_VBlockBeginn(const QString& V_ST_zeile)
{
    // The fifteen headers begin with fifteen different characters; most lines fail here at once.
    static const QString anfaenge = [] {
        QString a;
        for (const QString& kopf : V_ST_Blocksyntax)
            a += kopf.at(0);
        return a;
    }();
    if (V_ST_zeile.isEmpty() || !anfaenge.contains(V_ST_zeile.at(0)))
        return false;
    const qsizetype p = V_ST_zeile.indexOf(u':') + 1;
    if (p <= 0)
        return false;
    const QString anfang = V_ST_zeile.left(p);
    for (const QString& kopf : V_ST_Blocksyntax)
        if (kopf.left(p) == anfang)
            return true;
    return false;
}

bool Auswertung::F_VBlockpruefen(Dateiblock V_WD_vBlockZeile, const QString& V_ST_vBlockName)
{
    const int z = V_IN_aktZeile;
    const QString& kopf = V_ST_Blocksyntax[V_WD_vBlockZeile];
    const qsizetype p = kopf.indexOf(u':') + 1;
    const QString zeile = (z >= 0 && z < V_SL_Vetlondatei.size()) ? V_SL_Vetlondatei[z] : QString();
    if (zeile.left(p).toLower() != kopf.left(p).toLower()) {
        P_FehlerML(QM + zeilenauszug(zeile) + QM + QStringLiteral(" befindet sich außerhalb eines gültigen Vetlonblocks."), z,
                   QString(), false);
        return false;
    }
    if (zeile != kopf) {
        V_SL_Vetlondatei[z] = kopf;
        V_BL_Fehlerkorrektur = true;
        if (V_BL_Pruefmodus) {
            m_host.editorZeileErsetzen(z, kopf);
            P_FehlerML(QStringLiteral("Die einleitende Vetlonblockzeile des Vetlonblocks ") + QM + V_ST_vBlockName + QM
                           + QStringLiteral(" wurde an die aktuelle Vetlonsyntax angepasst."),
                       z, V_ST_vBlockName, true);
        }
    }
    V_IN_aktZeile = z + 1;
    P_Ende_pruefen(V_ST_vBlockName);
    return true;
}

void Auswertung::P_Ende_pruefen(const QString& V_ST_VBlock)
{
    QStringList& L = V_SL_Vetlondatei;
    int z = V_IN_aktZeile;
    auto endeEinfuegen = [&](int i) {
        L.insert(i, kEndeZeile);
        // The school-holiday block was read before the blocks above it: its records move down
        // with their lines, or a command would act on the line above.
        for (V_RD_VetlonM& r : V_RD_Vetlonliste)
            if (r.zeile >= i)
                ++r.zeile;
        V_BL_Fehlerkorrektur = true;
        if (V_BL_Pruefmodus)
            m_host.editorZeileEinfuegen(i, kEndeZeile);
        P_FehlerML(QStringLiteral("Der Vetlonblock ") + QM + V_ST_VBlock + QM + QStringLiteral(" wurde um die fehlende ") + QM
                       + kEndeZeile + QM + QStringLiteral("-Zeile erweitert."),
                   i, V_ST_VBlock, true);
    };

    if (z >= L.size()) {
        z = int(L.size());
        endeEinfuegen(z);
    }
    while (!L[z].startsWith(u'@')) {
        const int n = int(L.size());
        if (z < n - 1 && !F_VBlockBeginn(L[z])) {
            ++z;
            continue;
        }
        // The next block's header, or the end of the list: the end line goes in front of the
        // comment lines that lead up to it.
        if (z == n - 1)
            z = n;
        while (z > V_IN_aktZeile && L[z - 1].startsWith(u'*'))
            --z;
        endeEinfuegen(z);
    }
    if (L[z] != kEndeZeile) {
        L[z] = kEndeZeile;
        V_BL_Fehlerkorrektur = true;
        if (V_BL_Pruefmodus) {
            m_host.editorZeileErsetzen(z, kEndeZeile);
            P_FehlerML(QStringLiteral("Die Ende-Zeile des Vetlonblocks ") + QM + V_ST_VBlock + QM
                           + QStringLiteral(" wurde durch die offizielle Schreibweise ") + QM + kEndeZeile + QM
                           + QStringLiteral(" ersetzt."),
                       z, V_ST_VBlock, true);
        }
    }
}

bool Auswertung::F_Kommentar()
{
    if (V_IN_aktZeile < 0 || V_IN_aktZeile >= V_SL_Vetlondatei.size())
        return false;
    const QString& z = V_SL_Vetlondatei[V_IN_aktZeile];
    if (z.startsWith(u'*') || z.startsWith(u'~')) {
        ++V_IN_aktZeile;
        return true;
    }
    return false;
}

void Auswertung::P_Fehlerkorrektur_speichern()
{
    P_Fehlerkorrektur_speichern(V_SL_Vetlondatei, geladenerStand, geladeneKodierung);
}

void Auswertung::P_Fehlerkorrektur_speichern(const QStringList& zeilen, Dateistand& stand, Textkodierung& kodierung)
{
    if (!V_BL_Fehlerkorrektur || V_BL_Pruefmodus)
        return;
    // Repairs of the file as read never replace a newer text; its next load repairs that one.
    const QString pfad = V_ST_Speicherpfad + kDateiname;
    if (inzwischenGeaendert(pfad, stand))
        return;
    // No backup here: the repaired text replaces the file whole, or the file stays as it was.
    const Schreibergebnis r = textdateiSchreiben(m_schreiber, pfad, zeilen, kodierung);
    if (r.ok) {
        stand = r.stand;
        V_BL_Fehlerkorrektur = false;
        gemeldeterReparaturfehler.clear();
        return;
    }
    // Every run tries again; a read-only folder must not answer each tab click with this box.
    if (!r.fehler.isEmpty() && r.fehler == gemeldeterReparaturfehler)
        return;
    gemeldeterReparaturfehler = r.fehler;
    m_host.P_Timer();
    m_host.fehlerbox(QStringLiteral("A C H T U N G ! ! !") + CR + CR
                     + QStringLiteral("Beim Speichern der automatisch korrigierten Vetlondatei vetlon.dat ist folgender "
                                      "Fehler aufgetreten: ")
                     + r.fehler + QStringLiteral("."));
}

} // namespace vetlon
