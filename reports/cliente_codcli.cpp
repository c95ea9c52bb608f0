#include "reports/cliente_codcli.h"

#include "core/db/conexion.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace morvel {

namespace {

void buscar(QLineEdit* caja) {
    Traspaso& t = traspaso();
    t.busqueda_texto = caja->text();
    t.busqueda_tipo = 28;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
}

class TeclasCliente : public QObject {
public:
    TeclasCliente(QLineEdit* caja, std::function<void()> elegido) : QObject(caja), caja_(caja), elegido_(std::move(elegido)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != caja_ || e->type() != QEvent::KeyRelease) return false;
        if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_F4) return false;
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_valor2.clear();
        buscar(caja_);
        if (!t.busqueda_codigo.isEmpty()) {
            caja_->setText(t.busqueda_codigo);
            if (elegido_) elegido_();
        }
        return true;
    }

private:
    QLineEdit* caja_;
    std::function<void()> elegido_;
};

}  // namespace

void elegir_cliente_codcli(QLineEdit* caja) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    QString codigo;
    try {
        codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codcli"), caja->text(), 0, 0);
    } catch (const ErrorBD&) {
    }
    if (codigo.isEmpty()) {
        buscar(caja);
        codigo = t.busqueda_codigo;
    }
    if (!codigo.isEmpty()) caja->setText(codigo);
    caja->setFocus();
}

void instalar_caja_cliente_codcli(QLineEdit* caja, std::function<void()> elegido) {
    caja->installEventFilter(new TeclasCliente(caja, elegido));
    QObject::connect(caja, &QLineEdit::returnPressed, caja, [caja, elegido] {
        elegir_cliente_codcli(caja);
        if (elegido) elegido();
    });
}

}  // namespace morvel
