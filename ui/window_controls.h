#pragma once

// The controls of form1 that the commands use, as typed pointers taken once
// from the builder's table. A name missing from the table, or of another
// kind, stops the program at start with the name, so it shows in every
// window test rather than as a null pointer later.

#include "engine/check_result.h"
#include "engine/check_rules.h"
#include "ui/window_builder.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;

namespace tovrane::ui {

struct InputControls {
    QLineEdit* vv = nullptr;
    QComboBox *fyv = nullptr, *c = nullptr, *b = nullptr, *h = nullptr, *a = nullptr;
    QComboBox *hf = nullptr, *hff = nullptr, *n = nullptr, *d = nullptr, *s = nullptr;
    QComboBox *asb = nullptr, *sb = nullptr, *aa = nullptr;

    // The text of the input field of that name (one of kInputFields).
    QString text(std::string_view field) const;
    void setText(std::string_view field, const QString& text) const;
    // The list of an input field other than vv.
    QComboBox* list(std::string_view field) const;
};

// The main window's checks and result boxes, as its row in
// form/session_windows.h names them.
struct CheckControls {
    std::vector<std::pair<CheckKind, QPushButton*>> buttons;
    std::vector<std::pair<ResultBox, QLineEdit*>> results;
};

struct CommandButtons {
    QPushButton* clearResults = nullptr; // Command10
    QPushButton* createReport = nullptr; // Command11
    QPushButton* saveRow = nullptr;      // Command12
    QPushButton* openReport = nullptr;   // Command13
};

struct WindowControls {
    InputControls inputs;
    CheckControls checks;
    CommandButtons buttons;
    QLabel* clock = nullptr; // lbt
};

WindowControls takeControls(const ControlMap& controls);

} // namespace tovrane::ui
