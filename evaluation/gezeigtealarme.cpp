#include "evaluation/gezeigtealarme.h"

namespace vetlon {

void GezeigteAlarme::neuerLauf(int tag)
{
    m_gezeigt.removeIf([tag](const Alarm& a) { return a.tag != tag; });
    m_offen = m_gezeigt;
    m_liste.clear();
}

bool GezeigteAlarme::aufnehmen(int tag, int minute, const QString& text)
{
    Alarm alarm{tag, minute, text};
    if (m_offen.removeOne(alarm))
        return false;
    m_liste.append(std::move(alarm));
    return true;
}

void GezeigteAlarme::gezeigt(int eintrag)
{
    // An entry the engine did not collect (put there by hand) stands for no alarm of the file.
    if (eintrag >= 0 && eintrag < m_liste.size())
        m_gezeigt.append(m_liste.at(eintrag));
}

} // namespace vetlon
