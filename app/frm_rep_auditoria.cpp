#include "app/frm_rep_auditoria.h"

#include "core/db/busqueda_texto.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace morvel {

namespace {

const QString kTitulo = QStringLiteral("REPORTE AUDITORIA DE USUARIOS");
const QString kTodos = QStringLiteral("(Todos)");

void encabezado(Hoja& h) {
    h.set_columnas(6);
    h.set_filas(6);
    const double anchos[] = {24.25, 27.87, 42.35, 12.25, 10.08, 8.83};
    for (int c = 1; c <= 6; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    escribir_celda_texto(h, 1, 2, empresa().empresa_rif + QLatin1Char(' ') + empresa().empresa_razon_social, true, 10, true,
                         false, false, false);
    escribir_celda_texto(h, 1, 3, empresa().empresa_dir_fiscal, true, 10, true, false, false, false);
    escribir_celda_texto(h, 1, 4, kTitulo, true, 10, true, false, false, false);
    const char* const titulos[] = {"Usuario", "Máquina", "Acción", "Módulo", "Fecha", "Hora"};
    for (int c = 1; c <= 6; ++c) escribir_celda_texto(h, c, 6, QString::fromUtf8(titulos[c - 1]), true, 9, true, false, true, true);
    h.set_filas_fijas(6);
}

}  // namespace

QStringList valores_auditoria(Conexion& c, const QString& columna) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT DISTINCT %1 FROM trab_auditoria").arg(columna));
    QStringList r;
    for (; !rs.eof(); rs.siguiente()) r << rs.campo(0).toString();
    return r;
}

int llenar_reporte_auditoria(Conexion& c, Hoja& h, const FiltroAuditoria& f, const std::function<bool()>& avanzar) {
    encabezado(h);
    QString sql = QStringLiteral("SELECT * FROM trab_auditoria WHERE ta_fecha >= ? AND ta_fecha < ?");
    QVariantList v{f.desde, f.hasta.addDays(1)};
    if (!f.usuario.isEmpty() && f.usuario != kTodos) {
        sql += QStringLiteral(" AND ta_usuario = ?");
        v << f.usuario;
    }
    if (!f.modulo.isEmpty() && f.modulo != kTodos) {
        sql += QStringLiteral(" AND ta_modulo = ?");
        v << f.modulo;
    }
    if (!f.texto.isEmpty()) {
        sql += QStringLiteral(" AND ") + condicion_like(QStringLiteral("ta_accion"));
        v << patron_contiene(f.texto);
    }
    sql += QStringLiteral(" ORDER BY ta_id DESC");
    Recordset rs;
    rs.abrir(c, sql, v);
    int fila = 6;
    for (; !rs.eof(); rs.siguiente()) {
        h.set_filas(++fila);
        h.escribir_texto(1, fila, rs.texto(QStringLiteral("ta_usuario")));
        h.escribir_texto(2, fila, rs.texto(QStringLiteral("ta_maquina")));
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("ta_accion")));
        h.escribir_texto(4, fila, rs.texto(QStringLiteral("ta_modulo")));
        h.escribir_fecha(5, fila, rs.fecha(QStringLiteral("ta_fecha")));
        h.set_formato(5, fila, QStringLiteral("dd/mm/yyyy"));
        h.escribir_texto(6, fila, rs.fecha_hora(QStringLiteral("ta_hora")).toString(QStringLiteral("HH:mm")));
        if (avanzar && !avanzar()) break;
    }
    return fila - 6;
}

namespace {

VarianteReporte variante_auditoria() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepAuditoria");
    v.titulo = QStringLiteral("Reporte de Auditoría");
    v.modulo = QStringLiteral("Reportes");
    v.fechas = true;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    return v;
}

}  // namespace

FrmRepAuditoria::FrmRepAuditoria(QWidget* padre)
    : MarcoReporte(variante_auditoria(),
                   [this](MarcoReporte&, Hoja& h) {
                       llenar_reporte_auditoria(conexion(), h,
                                                {cmbTrabajador->currentText(), cmbProcesos->currentText(), txtBuscar->text(),
                                                 DTPDesde->date(), DTPHasta->date()},
                                                [this] { return avanzar(); });
                   },
                   padre) {
    cmbTrabajador = new QComboBox;
    cmbTrabajador->setObjectName(QStringLiteral("cmbTrabajador"));
    cmbProcesos = new QComboBox;
    cmbProcesos->setObjectName(QStringLiteral("cmbProcesos"));
    txtBuscar = new QLineEdit;
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    agregar_filtro(QStringLiteral("Usuario:"), cmbTrabajador);
    agregar_filtro(QStringLiteral("Módulos:"), cmbProcesos);
    agregar_filtro(QStringLiteral("Buscar:"), txtBuscar);
    cargar_combo(cmbProcesos, QStringLiteral("ta_modulo"));
    cargar_combo(cmbTrabajador, QStringLiteral("ta_usuario"));
    encabezado(hoja());
    terminar_carga();
}

void FrmRepAuditoria::cargar_combo(QComboBox* combo, const QString& columna) {
    combo->clear();
    combo->addItem(kTodos);
    try {
        combo->addItems(valores_auditoria(conexion(), columna));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(0);
}

}  // namespace morvel
