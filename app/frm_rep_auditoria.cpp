#include "app/frm_rep_auditoria.h"

#include "core/db/busqueda_texto.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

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

// "HH:mm" of a date-time, empty for none.
QString hora_y_minutos(const QDateTime& t) {
    if (!t.isValid()) return {};
    const QTime h = t.time();
    const char texto[5] = {char('0' + h.hour() / 10), char('0' + h.hour() % 10), ':', char('0' + h.minute() / 10),
                           char('0' + h.minute() % 10)};
    return QString::fromLatin1(texto, 5);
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
    // The dates come as the server's text on MariaDB (its driver reads each date-time through the
    // local time zone); the columns are read by position, in this order.
    const bool como_texto = !c.es_sqlite();
    QString sql = QStringLiteral("SELECT ta_usuario, ta_maquina, ta_accion, ta_modulo, ") +
                  columna_leida(QStringLiteral("ta_fecha"), QStringLiteral("ta_fecha"), como_texto) + QStringLiteral(", ") +
                  columna_leida(QStringLiteral("ta_hora"), QStringLiteral("ta_hora"), como_texto) +
                  QStringLiteral(" FROM trab_auditoria WHERE ta_fecha >= ? AND ta_fecha < ?");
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
    const QString formato_fecha = QStringLiteral("dd/mm/yyyy");
    int fila = 6;
    for (; !rs.eof(); rs.siguiente()) {
        h.set_filas(++fila);
        h.escribir_texto(1, fila, a_texto(rs.campo(0)));
        h.escribir_texto(2, fila, a_texto(rs.campo(1)));
        h.escribir_texto(3, fila, a_texto(rs.campo(2)));
        h.escribir_texto(4, fila, a_texto(rs.campo(3)));
        h.escribir_fecha(5, fila, a_fecha(rs.campo(4)));
        h.set_formato(5, fila, formato_fecha);
        h.escribir_texto(6, fila, hora_y_minutos(a_fecha_hora(rs.campo(5))));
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
