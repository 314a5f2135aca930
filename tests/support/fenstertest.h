#pragma once
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "mainwindow/haupt.h"
#include "platform/uhr.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {

// A main window on a temporary data folder, scripted message boxes and a clock that stands at
// 15.03.2024 10:00.
class FensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        uhr.setzen(2024, 3, 15, 10, 0);
    }

    std::unique_ptr<TC_FORM_Haupt> neuesFenster()
    {
        return std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
    }

    // A new window shown at a size that holds its tool bar and tabs, its first events handled.
    std::unique_ptr<TC_FORM_Haupt> gezeigtesFenster()
    {
        auto h = neuesFenster();
        h->resize(900, 600);
        h->show();
        QCoreApplication::processEvents();
        return h;
    }

    // Puts the README's example file in place of the data folder's vetlon.dat.
    bool beispieldateiAnlegen()
    {
        const QString ziel = ordner.filePath(QStringLiteral("vetlon.dat"));
        QFile::remove(ziel);
        return QFile::copy(QStringLiteral(VETLON_TESTDATA "/../../docs/beispiel/vetlon.dat"), ziel)
               && QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The bytes of the settings file, empty when there is none.
    QByteArray ini() const
    {
        QFile f(ordner.filePath(QStringLiteral("vetlon.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
};

} // namespace vetlon
