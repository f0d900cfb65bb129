#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include <array>

#include "shell/question_box_layout.h"

class QLabel;
class QPushButton;

namespace velmora {

// How a showing looks, beside its geometry.
struct QuestionBoxLook {
    QColor FormColor;
    QColor TextBackgroundColor;
    TBevelCut TextBevelInner = bvLowered;
    TBevelCut TextBevelOuter = bvNone;
    QFont FormFont;  // the box's and its buttons'
    QFont TextFont;
    std::array<QString, kQuestionButtons> Captions;
    std::array<bool, kQuestionButtons> CancelMarked{};
    TuImage Picture = imNone;  // imQuestion, imInfo or imError shows one
};

// The window of one showing of the question box: borderless and on top of
// everything, the picture column on the left, the text in a bevelled panel,
// up to six buttons. It only applies the geometry it is given.
class TVraagForm : public QDialog {
    Q_OBJECT
public:
    explicit TVraagForm(QWidget* owner);

    void Apply(const QuestionBoxLayout& layout, const QuestionBoxLook& look);

    // Button i (0-based), shown or not.
    QPushButton* Button(int i) const { return buttons_[i]; }
    int ShownButtons() const { return shown_; }
    // The text as shown, one entry per row.
    const QStringList& Rows() const { return rows_; }
    // The picture shown (imNone for none).
    TuImage ShownPicture() const { return picture_; }

    // Esc, and a request to close the window: click the one button that
    // answers Esc, if any; otherwise nothing happens.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* textPanel_ = nullptr;
    QWidget* tekst_ = nullptr;
    std::array<QLabel*, 3> pictures_{};  // question, error, information
    std::array<QPushButton*, kQuestionButtons> buttons_{};
    std::array<QString, kQuestionButtons> captions_;
    std::array<bool, kQuestionButtons> cancelMarked_{};
    QStringList rows_;
    int shown_ = 0;
    TuImage picture_ = imNone;
};

} // namespace velmora
