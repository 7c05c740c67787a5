#pragma once

#include <QLineEdit>
#include <functional>

namespace platform {

// The line editor inside an input TextField: applies the allowed-character rule to every user
// edit (typing, pasting, input methods) and reports keys and focus moves to its field.
class TextInputWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit TextInputWidget(QWidget* parent = nullptr);

    void setRestrict(const QString& pattern) { restrict_ = pattern; }

    std::function<void(QKeyEvent*, bool down)> onKey;
    std::function<void(bool in, Qt::FocusReason)> onFocus;
    std::function<void(const QString&)> onUserEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void filterEdit(const QString& text);
    QString restrict_;
    bool filtering_ = false;
};

} // namespace platform
