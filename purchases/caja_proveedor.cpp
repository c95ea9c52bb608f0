#include "purchases/caja_proveedor.h"

#include "core/contexto_menu.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/traspaso.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>

namespace morvel {

namespace {

// Search kind of the supplier list in the search dialog.
constexpr int kBusquedaProveedores = 3;

class FiltroCajaProveedor : public QObject {
public:
    FiltroCajaProveedor(QLineEdit* caja, QWidget* siguiente, std::function<void()> al_dejar, QStatusBar* barra, bool dialogo_siempre,
                        bool avisar_fallos, bool f5_sin_pago_asiento)
        : QObject(caja), caja_(caja), siguiente_(siguiente), al_dejar_(std::move(al_dejar)), barra_(barra),
          dialogo_siempre_(dialogo_siempre), avisar_fallos_(avisar_fallos), f5_sin_pago_asiento_(f5_sin_pago_asiento) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != caja_ || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)) return false;
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        Traspaso& t = traspaso();
        try {
            if (e->type() == QEvent::KeyPress) {
                t.busqueda_codigo.clear();
                if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
                t.busqueda_texto = caja_->text();
                QString codigo;
                try {
                    if (!dialogo_siempre_)
                        codigo = buscar_codigo_unico(QStringLiteral("proveedor"), QStringLiteral("codprov"), caja_->text(), 1, 0);
                } catch (const std::exception&) {
                    if (avisar_fallos_) throw;
                    // (a lookup that fails is passed over: the search dialog opens)
                }
                if (!codigo.isEmpty()) {
                    t.busqueda_codigo = codigo;
                } else {
                    t.busqueda_tipo = kBusquedaProveedores;
                    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
                }
                tomar(t.busqueda_codigo, true);
                return true;
            }
            if (tecla != Qt::Key_F4 && tecla != Qt::Key_F5) return false;
            t.busqueda_codigo.clear();
            t.busqueda_valor2.clear();
            if (tecla == Qt::Key_F4) {
                t.busqueda_texto = caja_->text();
                t.busqueda_tipo = kBusquedaProveedores;
                mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
            } else {
                if (f5_sin_pago_asiento_) t.pago_desde_asiento = 0;
                contexto_menu().refrescar_al_volver = false;
                mostrar_formulario_por_nombre(QStringLiteral("FrmPro"));
            }
            if (!t.busqueda_codigo.isEmpty()) tomar(t.busqueda_codigo, false);
            return true;
        } catch (const std::exception& ex) {
            if (avisar_fallos_) mostrar_advertencia(QString(), QString::fromUtf8(ex.what()));
            return true;
        }
    }

private:
    // The box takes the code (Enter empties it when nothing was chosen) and passes the focus on,
    // which leaves the box.
    void tomar(const QString& codigo, bool siempre) {
        if (!caja_ || (codigo.isEmpty() && !siempre)) return;
        caja_->setText(codigo);
        caja_->setFocus();
        if (siguiente_) siguiente_->setFocus();
        // the box left: its hint goes, and the form's step runs
        if (barra_ && !caja_->hasFocus()) barra_->clearMessage();
        if (al_dejar_) al_dejar_();
    }

    QPointer<QLineEdit> caja_;
    QPointer<QWidget> siguiente_;
    std::function<void()> al_dejar_;
    QPointer<QStatusBar> barra_;
    bool dialogo_siempre_ = false;
    bool avisar_fallos_ = true;
    bool f5_sin_pago_asiento_ = false;
};

}  // namespace

void conectar_caja_proveedor(QLineEdit* caja, QWidget* siguiente, std::function<void()> al_dejar, QStatusBar* barra,
                             const char* ayuda, bool dialogo_siempre, bool avisar_fallos, bool f5_sin_pago_asiento) {
    if (al_dejar) al_salir(caja, al_dejar);
    // the hint while the user is in the box (cleared before the form's own step on leaving it)
    if (barra) {
        QPointer<QStatusBar> b(barra);
        al_entrar(caja, [b, texto = QString::fromUtf8(ayuda)] {
            if (b) b->showMessage(texto);
        });
        al_salir(caja, [b] {
            if (b) b->clearMessage();
        });
    }
    caja->installEventFilter(new FiltroCajaProveedor(caja, siguiente, std::move(al_dejar), barra, dialogo_siempre, avisar_fallos,
                                                           f5_sin_pago_asiento));
}

}  // namespace morvel
