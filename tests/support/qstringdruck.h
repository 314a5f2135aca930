#pragma once
// gtest shows a QString that differs as its text, not as its bytes. The build includes this in
// every test source, so that all of them print texts alike.
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* aus)
{
    *aus << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
