#pragma once
#include <QDialog>
#include <functional>
#include <memory>
#include <type_traits>

#include "support/modal.h"

namespace vetlon {

// Answers every showing of a modal dialog that `passt` accepts, from inside the dialog's own
// modal loop, as a user would, for as long as the object lives: `antwort` fills the dialog in
// (it may press its buttons) and returns a result; a dialog still open after that ends with it.
class Dialogantworten {
public:
    Dialogantworten(std::function<bool(QDialog&)> passt, std::function<int(QDialog&)> antwort)
        : m_dialoge([passt = std::move(passt), antwort = std::move(antwort)](QDialog& d) {
              // A showing may be reported twice; it is answered once, while it is open.
              if (!d.isVisible() || !d.isModal() || !passt(d))
                  return;
              const int ergebnis = antwort(d);
              if (d.isVisible())
                  d.done(ergebnis);
          })
    {
    }

private:
    Dauerantwort<QDialog> m_dialoge;
};

// The same for every dialog of class T.
template <typename T>
std::unique_ptr<Dialogantworten> dialogeBeantworten(std::function<int(T&)> antwort)
{
    // Every dialog is a QDialog; comparing that cast with null would compare a reference's address.
    const auto passt = [](QDialog& d) {
        if constexpr (std::is_base_of_v<T, QDialog>)
            return true;
        else
            return dynamic_cast<T*>(&d) != nullptr;
    };
    return std::make_unique<Dialogantworten>(passt, [antwort](QDialog& d) { return antwort(dynamic_cast<T&>(d)); });
}

} // namespace vetlon
