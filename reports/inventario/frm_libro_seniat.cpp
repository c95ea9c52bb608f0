#include "reports/inventario/frm_libro_seniat.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

namespace morvel {

namespace {

VarianteReporte variante_libro(bool modelo2) {
    VarianteReporte v;
    v.nombre = modelo2 ? QStringLiteral("FrmLibroSeniat2") : QStringLiteral("FrmLibroSeniat");
    v.titulo = modelo2 ? QStringLiteral("Libro de Inventario Seniat") : QStringLiteral("Libro de Inventarios Según el Seniat");
    v.modulo = QStringLiteral("Reportes");
    v.teclas = false;
    v.foco_en_hoja = false;  // "Ver" leaves the focus where it is
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

int codigo(const QComboBox* c) { return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText()).toInt() : 0; }

}  // namespace

FrmLibroSeniat::FrmLibroSeniat(bool modelo2, QWidget* padre)
    : MarcoReporte(variante_libro(modelo2), [this](MarcoReporte&, Hoja& h) {
          // the book's month is handed over before it is built, a build that fails included
          QDate desde, hasta;
          periodo_libro_inventario(filtros(), desde, hasta);
          traspaso().fecha_reporte = desde;
          traspaso().fecha_reporte_hasta = hasta;
          resultado_ = generar_libro_inventario(conexion(), h, filtros());
      }, padre),
      modelo2_(modelo2) {
    cmbMov = new QComboBox(this);
    cmbMov->setObjectName(QStringLiteral("cmbMov"));
    cmbMov->addItems({QStringLiteral("(Meses)"), QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"), QStringLiteral("Abril"),
                      QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"), QStringLiteral("Agosto"), QStringLiteral("Septiembre"),
                      QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")});
    cmbMov->setCurrentIndex(hoy().month());
    agregar_filtro(QStringLiteral("Período:"), cmbMov);
    txtAnio = new QLineEdit(QString::number(hoy().year()), this);
    txtAnio->setObjectName(QStringLiteral("txtAnio"));
    agregar_filtro(QString(), txtAnio);
    cmbGru = new QComboBox(this);
    cmbGru->setObjectName(QStringLiteral("cmbGru"));
    cargar_combo(QStringLiteral("(Todos)"), cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    agregar_filtro(QStringLiteral("Grupo Artículos:"), cmbGru);
    cmbAlm = new QComboBox(this);
    cmbAlm->setObjectName(QStringLiteral("cmbAlm"));
    cargar_combo(QStringLiteral("(Todos)"), cmbAlm, QStringLiteral("SELECT id_alm, desc_alm FROM alm_art ORDER BY desc_alm"));
    agregar_filtro(QStringLiteral("Alm. inicial:"), cmbAlm);
    cmbClas = new QComboBox(this);
    cmbClas->setObjectName(QStringLiteral("cmbClas"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 3 ORDER BY cla_des"));
    agregar_filtro(QStringLiteral("Clasificación:"), cmbClas);
    cmbOrdenar = new QComboBox(this);
    cmbOrdenar->setObjectName(QStringLiteral("cmbOrdenar"));
    cmbOrdenar->addItems({QStringLiteral("Código"), QStringLiteral("Descripción")});
    agregar_filtro(QStringLiteral("Ordenar por:"), cmbOrdenar);
    chkTrans = new QCheckBox(QStringLiteral("Incluir Transferencia entre almacenes"), this);
    chkTrans->setObjectName(QStringLiteral("chkTrans"));
    agregar_filtro(QString(), chkTrans);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_celda(i.column() + 1, i.row() + 1); });
    terminar_carga();
    encabezar_libro_inventario(hoja(), filtros());
    fpReporte->aplicar_estructura();
}

FiltrosLibroInventario FrmLibroSeniat::filtros() const {
    FiltrosLibroInventario f;
    f.mes = cmbMov->currentIndex();
    f.anio = txtAnio->text();
    f.mes_texto = cmbMov->currentText();
    f.grupo = cmbGru->currentIndex() > 0 ? valor_oculto_combo(cmbGru->currentText()) : QString();
    f.almacen = codigo(cmbAlm);
    f.clasificacion = codigo(cmbClas);
    f.clasificacion_texto = cmbClas->currentText().left(150).trimmed();
    f.por_descripcion = cmbOrdenar->currentIndex() == 1;
    f.transferencias = chkTrans->isChecked();
    f.modelo2 = modelo2_;
    return f;
}

void FrmLibroSeniat::abrir_celda(int, int fila) {
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = 0;
    t.almacen_actual = 0;
    try {
        // the first movement of the month the filters show now, by warehouse
        QDate desde, hasta;
        periodo_libro_inventario(filtros(), desde, hasta);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mi_cod_alm, MIN(mi_id) AS id FROM enc_mov_inv WHERE mi_fecha >= ? AND mi_fecha < ? "
                                "GROUP BY mi_cod_alm ORDER BY mi_cod_alm"),
                 {desde, hasta.addDays(1)});
        if (!rs.eof()) {
            t.movimiento_inventario_id = rs.entero(QStringLiteral("id"));
            t.almacen_actual = rs.entero(QStringLiteral("mi_cod_alm"));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    // the heading rows open nothing; any other row (the totals row too) hands its column 21 over
    if (fila < 7) return;
    t.articulo_codigo = const_cast<FrmLibroSeniat*>(this)->hoja().texto(21, fila);
    // the cost history stops at the last day of the month the last build set out to list (a
    // build that failed after setting it included)
    t.fecha_hasta_reporte = t.fecha_reporte_hasta;
    mostrar_formulario_por_nombre(QStringLiteral("FrmCostoProm"));
}

}  // namespace morvel
