#include "platform/password_box.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

// A style sheet would do it too, but would cut the box off from the
// window's font.
class PasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return 'x';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void maskPasswordBox(QLineEdit *box)
{
    auto *style = new PasswordStyle;
    style->setParent(box);   // goes with its box
    box->setStyle(style);
    box->setEchoMode(QLineEdit::Password);
}
