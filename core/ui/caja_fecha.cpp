#include "core/ui/caja_fecha.h"

#include "core/fechas.h"
#include "core/ui/interfaz.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace morvel {

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");

// Keys that edit the typed text (a character, deleting, moving in the text, the clipboard).
bool tecla_de_texto(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Copy) ||
        e->matches(QKeySequence::SelectAll) || e->matches(QKeySequence::Undo))
        return true;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

// A key that starts a new text in place of what the box shows.
bool tecla_que_escribe(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) return true;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

// A typed text that is a whole date already: nothing more can be added to it.
bool fecha_completa(const QString& texto) {
    static const QRegularExpression completa(QStringLiteral("^\\s*(\\d{1,2}[/.-]\\d{1,2}[/.-]\\d{4}|\\d{8})\\s*$"));
    return completa.match(texto).hasMatch();
}

}  // namespace

CajaFecha::CajaFecha(QWidget* padre) : QDateEdit(padre) { preparar(); }

CajaFecha::CajaFecha(const QDate& fecha, QWidget* padre) : QDateEdit(fecha, padre) { preparar(); }

void CajaFecha::preparar() {
    setDisplayFormat(kFormato);
    // Qt's date box moves the cursor to the nearest section and reads the text again whenever
    // the cursor moves, which would break a text being typed: the cursor only chooses the
    // section that the arrow keys change.
    QLineEdit* texto = lineEdit();
    disconnect(texto, &QLineEdit::cursorPositionChanged, this, nullptr);
    connect(texto, &QLineEdit::cursorPositionChanged, this, [this](int, int posicion) {
        if (escribiendo_ || sectionCount() < 1) return;
        const QString t = lineEdit()->text().left(posicion);
        int seccion = 0;
        for (const QChar c : t)
            if (!c.isDigit()) ++seccion;
        setCurrentSectionIndex(qMin(seccion, sectionCount() - 1));
    });
}

void CajaFecha::devolver_fecha() {
    escribiendo_ = false;
    // the same date again: the box writes its text anew
    setDate(date());
    lineEdit()->selectAll();
}

QDate CajaFecha::fecha_escrita() const {
    if (escribiendo_) {
        const std::optional<QDate> f = leer_fecha_escrita(lineEdit()->text());
        if (f && *f >= minimumDate() && *f <= maximumDate()) return *f;
    }
    return date();
}

void CajaFecha::descartar_escritura() {
    if (escribiendo_) devolver_fecha();
}

bool CajaFecha::terminar_escritura() {
    if (!escribiendo_) return true;
    const QString texto = lineEdit()->text().trimmed();
    if (texto.isEmpty()) {
        // a box that may hold no date is left without one; any other keeps its date
        const bool sin_fecha = !specialValueText().isEmpty();
        devolver_fecha();
        if (sin_fecha) setDate(minimumDate());
        return true;
    }
    const std::optional<QDate> fecha = leer_fecha_escrita(texto);
    if (!fecha) {
        devolver_fecha();
        mostrar_advertencia(QStringLiteral("\"%1\" no es una fecha válida. Escriba el día, el mes y el año, por ejemplo %2")
                                .arg(texto, QDate(2026, 12, 31).toString(kFormato)));
        return false;
    }
    if (*fecha < minimumDate() || *fecha > maximumDate()) {
        devolver_fecha();
        mostrar_advertencia(QStringLiteral("La fecha %1 está fuera del rango permitido, del %2 al %3")
                                .arg(fecha->toString(kFormato), minimumDate().toString(kFormato), maximumDate().toString(kFormato)));
        return false;
    }
    escribiendo_ = false;
    setDate(*fecha);
    return true;
}

void CajaFecha::keyPressEvent(QKeyEvent* e) {
    if (!isReadOnly() && tecla_de_texto(e)) {
        if (!escribiendo_) {
            escribiendo_ = true;
            if (tecla_que_escribe(e)) lineEdit()->clear();
        }
        lineEdit()->event(e);
        e->accept();
        if (fecha_completa(lineEdit()->text()) && leer_fecha_escrita(lineEdit()->text())) terminar_escritura();
        return;
    }
    if (escribiendo_) {
        if (e->key() == Qt::Key_Escape) {
            devolver_fecha();
            soltar_escape_ = true;
            e->accept();
            return;
        }
        if (!terminar_escritura()) {
            e->accept();
            return;
        }
    }
    QDateEdit::keyPressEvent(e);
}

void CajaFecha::keyReleaseEvent(QKeyEvent* e) {
    // the Escape that gave the date back ends here
    if (soltar_escape_ && e->key() == Qt::Key_Escape) {
        if (!e->isAutoRepeat()) soltar_escape_ = false;
        e->accept();
        return;
    }
    QDateEdit::keyReleaseEvent(e);
}

void CajaFecha::focusInEvent(QFocusEvent* e) {
    QDateEdit::focusInEvent(e);
    lineEdit()->selectAll();
}

void CajaFecha::focusOutEvent(QFocusEvent* e) {
    terminar_escritura();
    QDateEdit::focusOutEvent(e);
}

bool CajaFecha::focusNextPrevChild(bool siguiente) {
    // the box is one field: Tab leaves it (its day, month and year are not stops of their own)
    if (!terminar_escritura()) return true;
    return QWidget::focusNextPrevChild(siguiente);
}

void CajaFecha::mousePressEvent(QMouseEvent* e) {
    if (!terminar_escritura()) return;
    QDateEdit::mousePressEvent(e);
}

void CajaFecha::wheelEvent(QWheelEvent* e) {
    if (!terminar_escritura()) return;
    QDateEdit::wheelEvent(e);
}

QValidator::State CajaFecha::validate(QString& texto, int& posicion) const {
    if (!escribiendo_) return QDateEdit::validate(texto, posicion);
    // while typing: digits and the separators, as long as a date can be
    static const QRegularExpression caracteres(QStringLiteral("^[0-9/.\\- ]{0,12}$"));
    return caracteres.match(texto).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void CajaFecha::fixup(QString& texto) const {
    if (!escribiendo_) QDateEdit::fixup(texto);
}

}  // namespace morvel
