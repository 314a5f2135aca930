/*
 * Asks fontconfig two things about a family name: whether the face it matches is really bound to
 * that name, and which font files hold that family's single faces. Both calls first need FcInit to
 * succeed. Both build the same one-family pattern through familienmuster, held in a Muster that
 * destroys it on every return path. The match query edits that pattern through substitution before
 * comparing, while the listing query hands it to FcFontList unchanged.
 */
#include "platform/gui/schriftsystem.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace vetlon {

namespace {

struct MusterFrei {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Muster = std::unique_ptr<FcPattern, MusterFrei>;

const FcChar8* utf8(const QByteArray& text) { return reinterpret_cast<const FcChar8*>(text.constData()); }

Muster familienmuster(const QString& familie)
{
    Muster m(FcPatternCreate());
    if (m)
        FcPatternAddString(m.get(), FC_FAMILY, utf8(familie.toUtf8()));
    return m;
}

// Family names as fontconfig compares them: without blanks, whatever the case.
QString vergleichsname(const FcChar8* name)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(name)).remove(u' ').toCaseFolded();
}

} // namespace

bool fontconfigKenntName(const QString& name)
{
    if (name.trimmed().isEmpty() || !FcInit())
        return false;
    Muster muster = familienmuster(name);
    if (!muster)
        return false;
    // Substitution must run before the match. It fills the family list with aliases and defaults,
    // and the loop below reads their bindings from this same pattern.
    FcConfigSubstitute(nullptr, muster.get(), FcMatchPattern);
    FcDefaultSubstitute(muster.get());
    FcResult ergebnis = FcResultNoMatch;
    const Muster treffer(FcFontMatch(nullptr, muster.get(), &ergebnis));
    FcChar8* gefunden = nullptr;
    if (!treffer || FcPatternGetString(treffer.get(), FC_FAMILY, 0, &gefunden) != FcResultMatch)
        return false;
    // The name and its aliases are bound to it; the defaults every name gets are bound weakly.
    const QString face = vergleichsname(gefunden);
    FcValue wert;
    FcValueBinding bindung;
    // Example: an unknown name gets the fallback face, whose family is only present as a weak
    // default, so the result is false. A configured alias bound to the returned face gives true.
    for (int i = 0; FcPatternGetWithBinding(muster.get(), FC_FAMILY, i, &wert, &bindung) == FcResultMatch; ++i)
        if (wert.type == FcTypeString && bindung != FcValueBindingWeak && vergleichsname(wert.u.s) == face)
            return true;
    return false;
}

QStringList schriftdateien(const QString& familie)
{
    QStringList dateien;
    if (!FcInit())
        return dateien;
    Muster muster = familienmuster(familie);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> felder(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr),
                                                                       &FcObjectSetDestroy);
    if (!muster || !felder)
        return dateien;
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> satz(FcFontList(nullptr, muster.get(), felder.get()),
                                                                 &FcFontSetDestroy);
    for (int i = 0; satz && i < satz->nfont; ++i) {
        FcChar8* datei = nullptr;
        int index = 0;
        // The result is not checked: a pattern without FC_INDEX keeps index 0 and is treated as a
        // file of its own.
        FcPatternGetInteger(satz->fonts[i], FC_INDEX, 0, &index);
        // A face of a collection or a variable font's instance is not a file of its own.
        if (index == 0 && FcPatternGetString(satz->fonts[i], FC_FILE, 0, &datei) == FcResultMatch)
            dateien.append(QString::fromUtf8(reinterpret_cast<const char*>(datei)));
    }
    // Several listed patterns can name one file. Sorting makes the order independent of
    // fontconfig's listing order.
    dateien.removeDuplicates();
    dateien.sort();
    return dateien;
}

} // namespace vetlon
