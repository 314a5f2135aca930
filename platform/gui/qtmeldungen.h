#pragma once
#include "platform/meldungen.h"

class QWidget;

namespace vetlon {

// Message boxes with QMessageBox, German button labels, CR shown as line break.
class QtMeldungen : public Meldungen {
public:
    void ton(Ton ton) override;
    int zeigen(const Box& box) override;
};

} // namespace vetlon
