// The program's one date box, for the forms' date boxes and the grids' date cells alike.
//
// A date is typed as a whole text, day/month/year (core/fechas.h, leer_fecha_escrita): the first
// character typed replaces what the box shows, and from then on the box edits its text freely,
// with no sections, no clamping and nothing taken from the date it held. The text is read when
// the typing ends: as soon as it is a whole date with a four-digit year, and otherwise on Enter,
// Tab, leaving the box or any key that is not for editing. A text that is no date, an impossible
// date (31/02/2026) or a date outside the box's range is refused with a message, and the box
// goes back to the date it had. Escape while typing gives that date back too, and goes no
// further (the form does not see it). A box that may hold no date (its lowest date shows the
// blank special text) takes an emptied text as "no date".
//
// The arrow keys, the wheel and the calendar work as in any date box.
#pragma once

#include <QDateEdit>

namespace morvel {

class CajaFecha : public QDateEdit {
    Q_OBJECT
    // What a grid's cell reads from its editor: the typed date when the text is one already.
    Q_PROPERTY(QDate date READ fecha_escrita WRITE setDate USER true)
public:
    explicit CajaFecha(QWidget* padre = nullptr);
    explicit CajaFecha(const QDate& fecha, QWidget* padre = nullptr);

    // True while a typed text waits to be read.
    bool escribiendo() const { return escribiendo_; }
    // Reads the typed text now (nothing to do when the user is not typing): true when the box
    // took it or had nothing to read; false when it was refused (after the message, the box
    // shows its date again).
    bool terminar_escritura();
    // Drops the typed text: the box shows its date again.
    void descartar_escritura();
    // The date the box holds, or the one typed when the text waiting to be read is a date the box
    // takes.
    QDate fecha_escrita() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool siguiente) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    QValidator::State validate(QString& texto, int& posicion) const override;
    void fixup(QString& texto) const override;

private:
    void preparar();
    void devolver_fecha();
    bool escribiendo_ = false;
    bool soltar_escape_ = false;
};

}  // namespace morvel
