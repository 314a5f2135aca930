#pragma once
#include <QMainWindow>

namespace vetlon {

class TC_FORM_Haupt : public QMainWindow {
    Q_OBJECT
public:
    explicit TC_FORM_Haupt(QWidget* parent = nullptr);
};

} // namespace vetlon
