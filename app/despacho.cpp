#include "app/despacho.h"

#include "app/mdi_principal.h"
#include "app/menus.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "integration/frm_vent_ayuda.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

namespace morvel {

namespace {


short leer_oreceta() {
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT oreceta FROM empresa"));
        return rs.eof() ? 0 : static_cast<short>(a_entero(rs.campo(QStringLiteral("oreceta"))));
    } catch (const std::exception&) {
        return 0;
    }
}

void aplicar_contexto(const EntradaMenu& e) {
    ContextoMenu& c = contexto_menu();
    const QDateTime ya = ahora();
    switch (e.accion) {
        case Accion::ComprasModoSolicitud: c.compras_modo = 0; break;
        case Accion::ComprasModoRequisicion: c.compras_modo = -1; break;
        case Accion::ModoConsultaCompras: c.modo_consulta = 0; break;
        case Accion::ModoConsultaVentas: c.modo_consulta = -1; break;
        case Accion::PermisoRelacionGastos: c.permiso_relacion_gastos = -1; break;
        case Accion::PermisoRetenciones: c.permiso_retenciones = -1; break;
        case Accion::TextoInicialArticulos: c.empresa_texto_inicial = QString::fromUtf8(e.codigo); break;
        case Accion::NuevaTransferencia:
            c.banco_movimiento = 0;
            c.banco_modo = 0;
            traspaso().banco_cuenta.clear();
            c.retenciones_documento.assign(1, QVariantMap{});
            c.caja_cuentas.assign(1, QVariantMap{});
            break;
        case Accion::ZonaModoNormal: c.zona_modo = 0; break;
        case Accion::ObraNueva: traspaso().obra_id = 0; break;
        case Accion::PeriodoLibroVentas:
            c.fecha_hasta = ya;
            c.fecha_desde = QDateTime(QDate(ya.date().year(), ya.date().month(), 1), QTime(0, 0));
            break;
        case Accion::PeriodoPolizas:
            c.fecha_desde = ya;
            c.tabla_codigos_modo = 0;
            c.fecha_hasta = c.fecha_desde;
            break;
        default: break;
    }
}

// The cost tool: the "Costos" folder under the data folder of the login, with the chosen
// company's name as its one argument, waited for until it ends.
bool reajustar_costos() {
    const QString programa = QDir(sesion().ruta_datos).filePath(QStringLiteral("Costos/Costivan.exe"));
    if (!QFileInfo::exists(programa)) {
        mostrar_advertencia(QStringLiteral("No se ha encontrado el archivo ") + QDir::toNativeSeparators(programa));
        return false;
    }
    if (!lanzador().iniciar(programa, {sesion().nombre_empresa_elegida}, true)) {
        mostrar_advertencia(QStringLiteral("No se pudo iniciar ") + QDir::toNativeSeparators(programa));
        return false;
    }
    return true;
}

// The two settings menus open without a rights test of their own: each of their buttons tests
// the right of the window it opens.
bool abre_sin_prueba_de_derechos(const EntradaMenu& e) {
    const QLatin1String f(e.formulario);
    return f == QLatin1String("FrmConfRet") || f == QLatin1String("FrmConfComision");
}

bool procedimiento_hijo(const EntradaMenu& e) {
    QMdiArea* area = area_mdi();
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    QWidget* hijo = sub ? sub->widget() : nullptr;
    if (!hijo) return false;
    ContextoMenu& c = contexto_menu();
    return QMetaObject::invokeMethod(hijo, e.formulario, Q_ARG(long, c.banco_movimiento),
                                     Q_ARG(QString, c.banco_movimiento_texto));
}

}  // namespace

bool ejecutar_entrada_menu(const EntradaMenu& e) {
    const QString titulo = QString::fromUtf8(e.titulo);
    if (e.apertura == Apertura::Submenu || e.apertura == Apertura::Separador) return false;

    // The support console (also opened from the about box): an open one is brought to the front.
    if (e.accion == Accion::ConsolaSoporte) return abrir_consola_soporte();

    // 1. The rights test of the entry's menu code (a database failure is shown as what it is).
    try {
        if (*e.codigo && !abre_sin_prueba_de_derechos(e) && !tiene_permiso(QString::fromUtf8(e.codigo))) {
            mostrar_advertencia(kSinPermisos);
            return false;
        }
        if (e.accion == Accion::PagosNomina && tiene_permiso_accion(6) == 0) {
            mostrar_advertencia(kSinPermisoAccion);
            return false;
        }
    } catch (const ErrorBD& x) {
        mostrar_advertencia(QString(), x.mensaje());
        return false;
    }

    // Entries that open no form.
    switch (e.accion) {
        case Accion::Cascada:
            if (QMdiArea* a = area_mdi()) a->cascadeSubWindows();
            return true;
        case Accion::ReajustarCostos: return reajustar_costos();
        case Accion::ProcedimientoHijo: return procedimiento_hijo(e);
        default: break;
    }

    // The form, when a company setting chooses it.
    QString nombre = QString::fromUtf8(e.formulario);
    if (e.accion == Accion::CxC) nombre = leer_opcion_empresa(QStringLiteral("abono")) ? QStringLiteral("FrmCxcAbono") : QStringLiteral("FrmCxC");
    if (e.accion == Accion::ReporteXZ)
        nombre = empresa().empresa_impresora_fiscal > 3 ? QStringLiteral("FrmRepXZLX") : QStringLiteral("FrmRepXZ");

    if (!formulario_registrado(nombre)) {
        mostrar_informacion(mensaje_no_disponible(titulo));
        return false;
    }

    if (e.accion == Accion::Componentes && leer_oreceta() == sesion().dialecto_verdadero) {
        const QString supervisor = pedir_clave_supervisor();
        if (supervisor.isEmpty()) return false;
        registrar_auditoria(QStringLiteral("Autorizado por ") + supervisor + QStringLiteral(" Entró al formulario de recetas"),
                            MdiPrincipal::instancia());
    }

    // 2. Hand-over values.
    aplicar_contexto(e);
    if (e.accion == Accion::OrdenPago)
        contar_uso_formulario(QStringLiteral("FrmOrdenPago"), QStringLiteral("Ordenes de pago"), 0, QStringLiteral("Compras"));

    // 3. The opening.
    QWidget* f = formulario(nombre);
    if (!f) return false;
    if (e.accion == Accion::ModuloCompras) {
        if (auto* cmb = f->findChild<QComboBox*>(QStringLiteral("cmbModulo"))) {
            const int i = cmb->findText(QStringLiteral("Compras"));
            if (i >= 0) cmb->setCurrentIndex(i);
            else if (cmb->isEditable()) cmb->setEditText(QStringLiteral("Compras"));
        }
    }
    switch (e.apertura) {
        case Apertura::Hijo: abrir_formulario_hijo(f, false); break;
        case Apertura::HijoContado: abrir_formulario_hijo(f, true); break;
        case Apertura::ModalContado:
            contar_uso_formulario(nombre, titulo, 1, QStringLiteral("Administrativo"));
            mostrar_formulario_modal(f);
            break;
        case Apertura::Modal: mostrar_formulario_modal(f); break;
        default: break;
    }
    return true;
}

}  // namespace morvel
