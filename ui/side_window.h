#pragma once

#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "form/session.h"
#include "form/side_window.h"

#include <QWidget>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tovrane::ui {

// A side window (F4 梁端剪力设计值, F5 剪扭验算, F7 柱受剪) made from its row's elements,
// top to bottom: consecutive fields and result boxes as labelled rows,
// consecutive buttons side by side (a row of checks across the window, other
// commands at its right), its lines of text, its table. Its inputs go to the
// main window's session at each edit; the main window runs its checks, shows
// their warnings over it, paints its boxes and its view. Escape closes it.
class SideWindow : public QWidget {
    Q_OBJECT
public:
    SideWindow(const form::SideWindowRow& row, QWidget* parent);

    const form::SideWindowRow& row() const { return row_; }
    // The session's texts into the fields, without reporting them as edits.
    void showInputs(const DesignInputs& inputs);
    void showView(const form::SideView& view);
    void showResults(const std::array<form::ShownResult, kResultBoxes>& results);
    // The checks offered by the edition, or why not.
    void offerChecks(const std::optional<std::string>& refusal);

    QLineEdit* field(const char* name) const { return fields_.at(name); }

signals:
    void inputEdited(std::string field, const QString& text);
    void checkRequested(CheckKind kind);
    void saveRequested();
    void workingRequested();
    // A Hand button's: what the view hands, for the main window's field.
    void handed(const char* into, const QString& text);

private:
    const form::SideWindowRow& row_;
    std::map<std::string, QLineEdit*, std::less<>> fields_;
    std::map<ResultBox, QLineEdit*> results_;
    std::vector<QPushButton*> checks_;
    std::vector<QPushButton*> handing_;
    std::map<std::string, QLabel*, std::less<>> texts_;
    std::vector<QLabel*> hiding_; // texts that take no room when empty
    std::map<std::string, QLabel*, std::less<>> drawings_;
    QTableWidget* table_ = nullptr;
    QString handedText_;

    void addGroup(QBoxLayout* layout, std::span<const form::SideElement> group, bool last);
    QLayout* createFields(std::span<const form::SideElement> group);
    QLayout* createResults(std::span<const form::SideElement> group);
    QLayout* createButtons(std::span<const form::SideElement> group);
    QPushButton* createButton(const form::SideElement& element);
    QWidget* createText(const form::SideElement& element);
    QWidget* createDrawing(const form::SideElement& element);
    QWidget* createTable(const form::SideElement& element);
    void showLines(const std::vector<form::TableLine>& lines);
};

} // namespace tovrane::ui
