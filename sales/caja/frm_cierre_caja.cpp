#include "sales/caja/frm_cierre_caja.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace morvel {

namespace {

VarianteReporte variante_cierre()
{
    VarianteReporte v;
    v.nombre = QStringLiteral("frmCierreCaja");
    v.titulo = QStringLiteral("Cierre de Cajas");
    v.fechas = true;
    v.una_fecha = true;
    v.etiqueta_desde = QStringLiteral("Fecha:");
    v.filas_iniciales = 0;
    v.columnas_iniciales = 10;
    return v;
}

}  // namespace

FrmCierreCaja::FrmCierreCaja(QWidget* padre)
    : MarcoReporte(variante_cierre(),
                   [this](MarcoReporte&, Hoja& h) {
                       if (cmbBancoI->currentIndex() < 0) {
                           mostrar_advertencia(QStringLiteral("Debe Seleccionar una caja"));
                           return;
                       }
                       totales_ = escribir_cierre_caja(conexion(), h, filtro());
                   },
                   padre)
{
    modo_abono_ = leer_opcion_empresa(QStringLiteral("abono"));
    cmbBancoI = new QComboBox(this);
    cmbBancoI->setObjectName(QStringLiteral("cmbBancoI"));
    cmbUsuario = new QComboBox(this);
    cmbUsuario->setObjectName(QStringLiteral("cmbUsuario"));
    chkDetalle = new QCheckBox(QStringLiteral("Detallado"), this);
    chkDetalle->setObjectName(QStringLiteral("chkDetalle"));
    cmdTrans = new QPushButton(QStringLiteral("Transferencia"), this);
    cmdTrans->setObjectName(QStringLiteral("cmdTrans"));
    agregar_filtro(QStringLiteral("Caja:"), cmbBancoI);
    agregar_filtro(QStringLiteral("Usuario:"), cmbUsuario);
    agregar_filtro(QString(), chkDetalle);
    agregar_filtro(QString(), cmdTrans);
    connect(cmdTrans, &QPushButton::clicked, this, &FrmCierreCaja::transferir);
    cargar_listas();
    terminar_carga();
}

void FrmCierreCaja::cargar_listas()
{
    const Sesion& s = sesion();
    cmbUsuario->addItem(QStringLiteral("(Todos)"), QString());
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM cuentas_bancarias WHERE caja = ? ORDER BY descripcion"),
                 {s.dialecto_verdadero});
        for (; !rs.eof(); rs.siguiente())
            cmbBancoI->addItem(rs.texto(QStringLiteral("descripcion")), rs.texto(QStringLiteral("codigo")));
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT nombre, id_login FROM vendedores WHERE activo = ? ORDER BY nombre"), {s.dialecto_verdadero});
        for (; !rs.eof(); rs.siguiente())
            cmbUsuario->addItem(rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("id_login")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbBancoI->setCurrentIndex(-1);
    cmbUsuario->setCurrentIndex(0);
    // A cashier closes only their own movements.
    if (s.usuario_cajero == s.dialecto_verdadero) {
        cmbUsuario->clear();
        cmbUsuario->addItem(s.usuario_nombre, s.usuario_login);
        cmbUsuario->setEnabled(false);
    }
}

FiltroCierreCaja FrmCierreCaja::filtro() const
{
    FiltroCierreCaja f;
    f.caja = cmbBancoI->currentData().toString();
    f.caja_descripcion = cmbBancoI->currentText();
    f.fecha = DTPDesde->date();
    const bool todos = cmbUsuario->currentIndex() < 0 || cmbUsuario->currentText() == QLatin1String("(Todos)");
    if (!todos) {
        f.usuario_nombre = cmbUsuario->currentText();
        f.usuario_login = cmbUsuario->currentData().toString();
    }
    f.abono = modo_abono_;
    f.detallado = chkDetalle->isChecked();
    f.caja_anticipos = empresa().empresa_caja_ant;
    return f;
}

void FrmCierreCaja::transferir()
{
    const bool todos = cmbUsuario->currentText() == QLatin1String("(Todos)");
    if (!empresa().empresa_abono && todos) {
        mostrar_advertencia(QStringLiteral("Debe especificar un usuario de caja!!"));
        return;
    }
    if (cmbBancoI->currentIndex() < 0) {
        mostrar_advertencia(QStringLiteral("Debe Seleccionar una caja"));
        return;
    }
    ContextoMenu& m = contexto_menu();
    m.banco_movimiento = 0;
    m.banco_modo = 0;
    traspaso().banco_cuenta = cmbBancoI->currentData().toString();
    m.retenciones_documento.assign(1, QVariantMap{});
    try {
        m.caja_cuentas = abonos_caja(conexion(), traspaso().banco_cuenta, DTPDesde->date());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // The transfer is recorded under the entry chosen: a cashier's name, or "(Todos)".
    const QString guardado = sesion().usuario_nombre;
    sesion().usuario_nombre = cmbUsuario->currentText().left(150);
    mostrar_formulario_por_nombre(QStringLiteral("FrmTransferencia"));
    sesion().usuario_nombre = guardado;
    VerReporte();
}

}  // namespace morvel
