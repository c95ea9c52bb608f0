#include "core/ui/caja_numero.h"

#include "core/ui/interfaz.h"

#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QValidator>


namespace morvel {

namespace {

class ValidadorDigitos : public QValidator {
public:
    ValidadorDigitos(QLineEdit* caja, const QString& campo, int digitos) : QValidator(caja), caja_(caja), campo_(campo), digitos_(digitos) {}

    State validate(QString& texto, int&) const override
    {
        const int n = digitos_enteros(texto);
        // (the box's own text, which the program wrote, may be wider: an edit of it that adds no
        // whole digit passes, so that the user can shorten it)
        if (n <= digitos_ || !caja_ || !caja_->isModified() || n <= aceptados_) {
            aceptados_ = n;
            return Acceptable;
        }
        avisar();
        return Invalid;
    }

private:
    // The warning after the box has undone the edit (a box shown inside the editing would take
    // the focus from the box halfway through it); one for a run of refused keystrokes.
    void avisar() const
    {
        if (aviso_pendiente_)
            return;
        aviso_pendiente_ = true;
        QTimer::singleShot(0, this, [this] {
            aviso_pendiente_ = false;
            mostrar_advertencia(mensaje_digitos_enteros(campo_, digitos_));
        });
    }

    QPointer<QLineEdit> caja_;
    QString campo_;
    int digitos_;
    mutable int aceptados_ = 0;  // the whole digits of the last text the box took
    mutable bool aviso_pendiente_ = false;
};

}  // namespace

void limitar_digitos(QLineEdit* caja, const QString& campo, int digitos)
{
    caja->setValidator(new ValidadorDigitos(caja, campo, digitos));
}

void limitar_digitos(std::initializer_list<CajaNumero> cajas)
{
    for (const CajaNumero& c : cajas)
        limitar_digitos(c.caja, c.campo, c.digitos);
}

void mostrar_cifra_entera(QLineEdit* caja)
{
    const auto ajustar = [caja] {
        const QMargins texto = caja->textMargins();
        const QMargins contenido = caja->contentsMargins();
        // (the line edit's own margin beside its text is 2 pixels on each side, and one more for
        // the cursor)
        const int ancho = caja->fontMetrics().horizontalAdvance(caja->text()) + 5 + texto.left() + texto.right() +
                          contenido.left() + contenido.right();
        QStyleOptionFrame opcion;
        opcion.initFrom(caja);
        opcion.lineWidth = caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja);
        caja->setMinimumWidth(caja->style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, QSize(ancho, caja->height()), caja).width());
    };
    QObject::connect(caja, &QLineEdit::textChanged, caja, ajustar);
    ajustar();
}

}  // namespace morvel
