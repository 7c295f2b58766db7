// The spin control's number texts. Always German separators, whatever the process locale.
#include "controls/SpezialSpin.h"

#include <QRegularExpression>

// Zero gets ± and positive values get +; negative values carry only their own minus.
// QString::number always writes '.', so the digits split there. Points are inserted from the right
// every three digits. For example, 1234567.5 with 2 decimals and grouping gives 1.234.567,50. With
// 0 decimals no comma is added.
QString SpezialSpinFormat(double value, int decimals, bool thousands, bool plusSign) {
    QString prefix;
    if (plusSign) {
        if (value == 0.0) {
            prefix = QStringLiteral("\u00B1");
        } else if (value > 0.0) {
            prefix = QStringLiteral("+");
        }
    }
    // A negative zero shows as 0, not as -0.
    QString digits = QString::number(value == 0.0 ? 0.0 : value, 'f', decimals);
    QString sign;
    if (digits.startsWith(u'-')) {
        sign = QStringLiteral("-");
        digits.remove(0, 1);
    }
    const qsizetype point = digits.indexOf(u'.');
    QString integer = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    if (thousands) {
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3) {
            integer.insert(i, u'.');
        }
    }
    QString text = prefix + sign + integer;
    if (!fraction.isEmpty()) {
        text += u',' + fraction;
    }
    return text;
}

// Characters up to code 32 are trimmed from both ends. Every '.', '+' and '±' is dropped wherever
// it stands, so grouped output reads back: "1.234,5" becomes "1234,5", which gives 1234.5.
std::optional<double> SpezialSpinParse(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32) {
        ++begin;
    }
    while (end > begin && text[end - 1].unicode() <= 32) {
        --end;
    }
    QString rest = text.mid(begin, end - begin);
    rest.remove(u'.');
    rest.remove(u'+');
    rest.remove(QChar(0x00B1));
    // An empty remainder or a lone minus counts as 0 rather than as a failure.
    if (rest.isEmpty() || rest == QStringLiteral(" ") || rest == QStringLiteral("-")) {
        return 0.0;
    }
    static const QRegularExpression number(
        QStringLiteral("^-?(\\d+(,\\d*)?|,\\d+)([eE][-+]?\\d+)?$"));
    if (!number.match(rest).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = rest.replace(u',', u'.').toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}
