/*
 * A fixture that opens the example file in the editor through the main window's edit action and
 * closes everything again after each test. FensterTest::SetUp must run first, and the example file
 * must exist before the window is created.
 */
#pragma once
#include <QApplication>
#include <QFile>

#include "editing/editor.h"
#include "editing/editorsuche.h"
#include "support/fenstertest.h"

namespace vetlon {

// The editor as the main window opens it on the example file.
class BeispielEditorTest : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        ASSERT_TRUE(beispieldateiAnlegen());
        h = neuesFenster();
        h->C_MItem_bearbeiten->trigger();
        e = h->vetloneditor;
        ASSERT_TRUE(e);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // Search dialogs left open by a test would otherwise outlive the editor and carry over
        // into the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != e && w->isVisible() && qobject_cast<Editorsuchdialog*>(w))
                w->close();
        if (e) {
            // Queues "no" as the answer to any question the close asks about unsaved text. The
            // deferred deletions are then run so that no deleted window remains for the next test.
            meldungen.antworten = {IDNO};
            e->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::unique_ptr<TC_FORM_Haupt> h;
    TC_FORM_Editor* e = nullptr;
};

} // namespace vetlon
