#include "masters/cliente_codcli.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "masters/clientes.h"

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
        if (o != caja_) return false;
        const QEvent::Type tipo = e->type();
        if (tipo != QEvent::KeyRelease && tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_F4 && k != Qt::Key_F5) return false;
        if (tipo == QEvent::ShortcutOverride) {
            // the keys stay in the box, before any window shortcut
            e->accept();
            return true;
        }
        if (tipo == QEvent::KeyPress) return true;
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_valor2.clear();
        if (k == Qt::Key_F4) {
            buscar(caja_);
        } else {
            // the client master: a client chosen or saved there comes back in the lookup values
            contexto_menu().refrescar_al_volver = false;
            mostrar_formulario_por_nombre(QStringLiteral("FrmCli"));
            // it hands back the client's identity; the box holds the internal code
            if (!t.busqueda_valor2.isEmpty()) {
                try {
                    t.busqueda_codigo = codigo_interno_cliente(t.busqueda_valor2, t.busqueda_codigo);
                } catch (const ErrorBD&) {
                    t.busqueda_codigo.clear();
                }
            }
        }
        if (!t.busqueda_codigo.isEmpty() && (k == Qt::Key_F4 || !t.busqueda_valor2.isEmpty())) {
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
    t.busqueda_codigo = codigo;
    if (!codigo.isEmpty()) caja->setText(codigo);
    caja->setFocus();
}

std::optional<QString> nombre_cliente_codcli(QLineEdit* caja) {
    const QString codigo = caja->text().trimmed();
    if (codigo.isEmpty()) return std::nullopt;
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT codcli, razonsocial FROM clientes WHERE TRIM(codcli) = ?"), {codigo});
        if (rs.eof()) return std::nullopt;
        caja->setText(rs.texto(QStringLiteral("codcli")));
        return rs.texto(QStringLiteral("razonsocial"));
    } catch (const ErrorBD&) {
        return std::nullopt;
    }
}

void instalar_caja_cliente_codcli(QLineEdit* caja, std::function<void()> elegido, QLineEdit* tipo) {
    if (tipo)
        elegido = [tipo, elegido = std::move(elegido)] {
            if (!traspaso().busqueda_valor2.isEmpty()) tipo->setText(traspaso().busqueda_valor2);
            if (elegido) elegido();
        };
    caja->setProperty("teclas_propias", true);
    caja->installEventFilter(new TeclasCliente(caja, elegido));
    QObject::connect(caja, &QLineEdit::returnPressed, caja, [caja, elegido] {
        elegir_cliente_codcli(caja);
        // nothing more when neither the text nor the dialog chose a client
        if (elegido && !traspaso().busqueda_codigo.isEmpty()) elegido();
    });
}

}  // namespace morvel
