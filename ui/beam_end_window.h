#pragma once

#include "engine/design_inputs.h"
#include "form/beam_end.h"

#include <QWidget>

#include <map>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tovrane::ui {

// F4 梁端剪力设计值: the seismic inputs of a frame beam's end (ln, the end
// moments, VGb, dl and ρl), which the main window's session keeps whether
// this window is open or not, and what they give: ηvb, Vb, the span's rules
// and the hinge zone's limits. Each edit goes to the main window at once;
// "Vb 填入 V" hands Vb to its V. Escape closes the window.
class BeamEndWindow : public QWidget {
    Q_OBJECT
public:
    explicit BeamEndWindow(QWidget* parent);

    // The session's texts into the fields, without reporting them as edits.
    void showInputs(const DesignInputs& inputs);
    void showView(const form::BeamEndView& view);

    QLineEdit* field(const char* name) const { return fields_.at(name); }

signals:
    void inputEdited(std::string field, const QString& text);
    void vbTaken(const QString& vb);

private:
    std::map<std::string, QLineEdit*, std::less<>> fields_;
    QLabel* notice_;
    QTableWidget* lines_;
    QLabel* notes_;
    QPushButton* putVb_;
    QString vb_;
};

} // namespace tovrane::ui
