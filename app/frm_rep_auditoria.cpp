#include "app/frm_rep_auditoria.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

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

int llenar_reporte_auditoria(Conexion& c, Hoja& h, const FiltroAuditoria& f) {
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
        sql += QStringLiteral(" AND ta_accion LIKE ?");
        v << QLatin1Char('%') + f.texto + QLatin1Char('%');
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
    }
    for (int r = 1; r <= h.filas(); ++r)
        for (int col = 1; col <= 6; ++col) h.set_bloqueada(col, r, true);
    return fila - 6;
}

FrmRepAuditoria::FrmRepAuditoria(QWidget* padre) : QWidget(padre), hoja_(new Hoja) {
    setObjectName(QStringLiteral("FrmRepAuditoria"));
    setWindowTitle(QStringLiteral("Reporte de Auditoría"));
    setProperty("Tag", QStringLiteral("Reportes"));
    auto* seleccion = new QGroupBox(QStringLiteral("Seleccione"), this);
    cmbTrabajador = new QComboBox(seleccion);
    cmbTrabajador->setObjectName(QStringLiteral("cmbTrabajador"));
    cmbProcesos = new QComboBox(seleccion);
    cmbProcesos->setObjectName(QStringLiteral("cmbProcesos"));
    txtBuscar = new QLineEdit(seleccion);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    auto* fs = new QFormLayout(seleccion);
    fs->addRow(QStringLiteral("Usuario:"), cmbTrabajador);
    fs->addRow(QStringLiteral("Módulos:"), cmbProcesos);
    fs->addRow(QStringLiteral("Buscar:"), txtBuscar);
    auto* fechas = new QGroupBox(QStringLiteral("Fechas"), this);
    DTPDesde = new QDateEdit(fechas);
    DTPDesde->setObjectName(QStringLiteral("DTPDesde"));
    DTPHasta = new QDateEdit(fechas);
    DTPHasta->setObjectName(QStringLiteral("DTPHasta"));
    for (QDateEdit* d : {DTPDesde, DTPHasta}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* ff = new QFormLayout(fechas);
    ff->addRow(QStringLiteral("Desde:"), DTPDesde);
    ff->addRow(QStringLiteral("Hasta:"), DTPHasta);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(seleccion);
    arriba->addWidget(fechas);
    capa->addLayout(arriba);
    capa->addWidget(fpReporte, 1);

    aplicar_estilo_formulario(this);
    DTPDesde->setDate(hoy());
    DTPHasta->setDate(hoy());
    cargar_combo(cmbProcesos, QStringLiteral("ta_modulo"));
    cargar_combo(cmbTrabajador, QStringLiteral("ta_usuario"));
    encabezado(*hoja_);
}

FrmRepAuditoria::~FrmRepAuditoria() {
    delete fpReporte;
    delete hoja_;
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

void FrmRepAuditoria::VerReporte() {
    fpReporte->setFocus();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        llenar_reporte_auditoria(conexion(), *hoja_,
                                 {cmbTrabajador->currentText(), cmbProcesos->currentText(), txtBuscar->text(), DTPDesde->date(),
                                  DTPHasta->date()});
    } catch (const ErrorBD& e) {
        QApplication::restoreOverrideCursor();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    QApplication::restoreOverrideCursor();
}

void FrmRepAuditoria::imprimir() {
    ConfigImpresion& p = hoja_->impresion();
    // The report's margins: 100 twips left, right and top, 1000 at the bottom (in millimetres).
    constexpr double kMmPorTwip = 25.4 / 1440.0;
    p.margen_izquierdo = 100 * kMmPorTwip;
    p.margen_derecho = 100 * kMmPorTwip;
    p.margen_superior = 100 * kMmPorTwip;
    p.margen_inferior = 1000 * kMmPorTwip;
    mostrar_vista_previa_hoja(*hoja_, this, windowTitle());
}

void FrmRepAuditoria::keyReleaseEvent(QKeyEvent* e) {
    try {
        if (e->key() == Qt::Key_F5) VerReporte();
        else if (e->key() == Qt::Key_F6) imprimir();
        else if (e->key() == Qt::Key_F7) exportar_reporte_excel(this);
        else QWidget::keyReleaseEvent(e);
    } catch (const std::exception&) {
    }
}

void FrmRepAuditoria::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    agregar_encabezado_empresa(this);
}

}  // namespace morvel
