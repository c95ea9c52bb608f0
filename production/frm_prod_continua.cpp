#include "production/frm_prod_continua.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/nomina.h"
#include "core/negocio/numeracion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "production/orden_produccion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

const QStringList kColumnas{QStringLiteral("Sel"),        QStringLiteral("ID"),         QStringLiteral("Status"),
                            QStringLiteral("Fecha"),      QStringLiteral("Trabajador"), QStringLiteral("Nombre"),
                            QStringLiteral("Recurso"),    QStringLiteral("Descripción"), QStringLiteral("Producidas"),
                            QStringLiteral("Desviadas"),  QString(), QString(), QString(), QString(), QString(), QString(),
                            QString(), QString()};

}  // namespace

FrmProdContinua::FrmProdContinua(QWidget* padre)
    : ListaProduccion(QStringLiteral("FrmProdContinua"), QStringLiteral("Producción Detallada"), kColumnas, 2, padre) {
    fpLista->setToolTip(QStringLiteral("Doble clic para ver la información o agregar una nueva producción"));
    auto caja = [this](const char* n, bool solo_lectura) {
        auto* c = new QLineEdit(fraSeleccion);
        c->setObjectName(QLatin1String(n));
        c->setReadOnly(solo_lectura);
        return c;
    };
    cmbAlmacen = new QComboBox(fraSeleccion);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    txtcodart = caja("txtcodart", false);
    txtdescArt = caja("txtdescArt", true);
    txtCodTrab = caja("txtCodTrab", false);
    txtNombre = caja("txtNombre", true);
    agregar_filtros_articulo(cmbAlmacen, txtcodart, txtdescArt, txtCodTrab, txtNombre);
    // A double click on the headings opens nothing but still brings the last order's status up
    // to date and refreshes the list.
    connect(fpLista->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this] {
        try {
            actualizar_orden_y_lista();
        } catch (const std::exception& e) {
            mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        }
    });
    ocultar_columnas();
    fpLista->aplicar_estructura();
}

void FrmProdContinua::ocultar_columnas() {
    lista().ocultar_columna(1);
    for (int c = 11; c <= 18; ++c) lista().ocultar_columna(c);
}

FiltroContinua FrmProdContinua::filtro() const {
    FiltroContinua f;
    f.desde = desde();
    f.hasta = hasta();
    bool numero = false;
    const int trabajador = txtCodTrab->text().trimmed().toInt(&numero);
    f.trabajador = numero ? trabajador : 0;
    f.articulo = txtcodart->text().trimmed();
    f.estado = estado();
    f.almacen = cmbAlmacen->currentIndex() > 0 ? cmbAlmacen->currentData().toInt() : 0;
    return f;
}

void FrmProdContinua::llenar_lista() {
    ultimo_ = filtro();
    refrescado_ = true;
    ocultar_columnas();
    Hoja& h = lista();
    for (const FilaContinua& f : leer_produccion_continua(ultimo_)) {
        const int r = agregar_fila();
        h.escribir_texto(2, r, QString::number(f.mi_id));
        h.escribir_texto(3, r, QStringLiteral("PROCESADO"));
        h.escribir_fecha(4, r, f.fecha);
        h.set_formato(4, r, QStringLiteral("dd/mm/yyyy"));
        h.escribir_texto(5, r, QString::number(f.trabajador));
        h.escribir_texto(6, r, f.nombre);
        h.escribir_texto(7, r, f.codigo);
        h.escribir_texto(8, r, f.descripcion);
        h.escribir_numero(9, r, f.producido);
        h.set_formato(9, r, QStringLiteral("#,##0.00"));
        h.escribir_numero(10, r, 0);
        h.set_formato(10, r, QStringLiteral("#,##0.00"));
        h.escribir_numero(11, r, f.trabajador);
        h.escribir_texto(12, r, f.orden > 0 ? QString::number(f.orden) : QStringLiteral("0"));
        if (f.vencimiento.isValid()) h.escribir_fecha(13, r, f.vencimiento);
        h.escribir_numero(14, r, f.almacen);
        h.escribir_numero(15, r, f.renglon);
        h.escribir_numero(16, r, f.orden);
        h.escribir_numero(17, r, f.formula);
        h.escribir_texto(18, r, f.uuid);
    }
}

void FrmProdContinua::llenar_impresion(Hoja& hoja) {
    // The period of the pickers; the other filters of the last refresh (none before it).
    FiltroContinua f = refrescado_ ? ultimo_ : FiltroContinua{};
    f.desde = desde();
    f.hasta = hasta();
    llenar_impresion_continua(hoja, leer_produccion_continua(f), ahora());
}

void FrmProdContinua::abrir_fila(int fila) {
    Traspaso& t = traspaso();
    TraspasoProduccion& p = traspaso_produccion();
    const Hoja& h = lista();
    QString numero = QStringLiteral("0");
    if (fila == 1) {
        p.produccion_orden_numero = 0;
        p.produccion_batch = 0;
        t.movimiento_inventario_id = 0;
        t.almacen_actual = 0;
        p.produccion_orden_id = 0;
        p.produccion_uuid.clear();
        p.produccion_cantidad = 0;
    } else {
        t.movimiento_inventario_id = int(h.texto(2, fila).toInt());
        p.produccion_uuid = h.texto(18, fila).trimmed();  // a derived run is opened by its identifier
        p.produccion_cantidad = h.numero(9, fila);
        p.produccion_orden_id = int(h.numero(15, fila));
        t.almacen_actual = int(h.numero(14, fila));
        p.produccion_orden_numero = int(h.numero(16, fila));
        p.produccion_batch = int(h.numero(17, fila));
        numero = h.texto(2, fila);
    }
    abrir_formulario_produccion(QStringLiteral("FrmProDia"), QStringLiteral("txtNro"), numero, "cargar");
    actualizar_orden_y_lista();
}

void FrmProdContinua::actualizar_orden_y_lista() {
    // The order's status follows what it has produced now: pending while anything at all is left.
    const int orden = traspaso_produccion().produccion_orden_numero;
    if (orden > 0) verificar_estatus_orden_produccion(orden, true);
    VerReporte();
}

void FrmProdContinua::buscar_articulo() { buscar_articulo_filtro(); }

void FrmProdContinua::articulo_dejado() { articulo_filtro_dejado(); }

void FrmProdContinua::validar_trabajador(const QString& texto) { buscar_trabajador_por_texto(texto); }

}  // namespace morvel
