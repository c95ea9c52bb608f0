#include "production/frm_lista_pt.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/nomina.h"
#include "core/negocio/numeracion.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "production/productos_terminados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

const QStringList kColumnas{QStringLiteral("Número"), QStringLiteral("Almacén"),    QStringLiteral("Operador"),
                            QStringLiteral("Producto"), QStringLiteral("Status"),   QStringLiteral("Fecha"),
                            QStringLiteral("Cantidades"), QStringLiteral("IdAlmacén")};

void escribir_fila(Hoja& h, int r, const FilaTerminados& f) {
    h.escribir_numero(1, r, f.mi_id);
    h.escribir_texto(2, r, f.nombre_almacen);
    h.escribir_texto(3, r, f.trabajador);
    h.escribir_texto(4, r, f.producto);
    h.escribir_texto(5, r, f.estado);
    h.escribir_fecha(6, r, f.fecha);
    h.set_formato(6, r, QStringLiteral("dd/mm/yyyy"));
    h.escribir_numero(7, r, f.cantidad);
    h.set_formato(7, r, QStringLiteral("#,##0.00"));
    h.escribir_numero(8, r, f.almacen);
}

}  // namespace

FrmListaPt::FrmListaPt(QWidget* padre)
    : ListaProduccion(QStringLiteral("FrmListaPt"), QStringLiteral("Productos Terminados"), kColumnas, 1, padre) {
    fpLista->setToolTip(QStringLiteral("Doble clic para ver la información o agregar un nuevo registro"));
    fpRlistado->setObjectName(QStringLiteral("fpReporte"));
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
    lista().set_ancho_columna(8, 0);
    fpLista->aplicar_estructura();
}

void FrmListaPt::llenar_lista() {
    lista().set_ancho_columna(8, 0);  // the warehouse id, for opening a row
    FiltroTerminados f;
    QString titulo = QStringLiteral("Productos Terminados ");
    bool numero = false;
    const int trabajador = txtCodTrab->text().trimmed().toInt(&numero);
    if (numero) {
        f.trabajador = trabajador;
        titulo += QStringLiteral(" Operador ") + txtNombre->text();
    }
    f.articulo = txtcodart->text().trimmed();
    if (!f.articulo.isEmpty()) titulo += QStringLiteral(" Producto ") + txtdescArt->text();
    f.desde = desde();
    f.hasta = hasta();
    titulo += QStringLiteral(" Desde ") + f.desde.toString(QStringLiteral("dd/MM/yyyy"));
    titulo += QStringLiteral(" Al ") + f.hasta.toString(QStringLiteral("dd/MM/yyyy"));
    f.estado = estado();
    if (!f.estado.isEmpty()) titulo += QStringLiteral(" Status ") + f.estado;
    f.almacen = cmbAlmacen->currentIndex() > 0 ? cmbAlmacen->currentData().toInt() : 0;
    if (f.almacen > 0) titulo += QStringLiteral(" Almacén ") + cmbAlmacen->currentText();

    static const QStringList titulos{QStringLiteral("Movimiento"), QStringLiteral("Almacén"), QStringLiteral("Trabajador"),
                                     QStringLiteral("Producto"),   QStringLiteral("Status"),  QStringLiteral("Fecha"),
                                     QStringLiteral("Cantidades"), QStringLiteral("IdAlmacen")};
    Hoja& rep = listado();
    rep.limpiar();
    dimensionar_hoja_reporte(rep, 6, 8);
    preparar_encabezado_reporte(rep, titulo, 1, false, 0, 0, 0, 0, false, 2);
    for (int c = 1; c <= 8; ++c) {
        rep.escribir_texto(c, 6, titulos[c - 1]);
        rep.modificar_estilo(c, 6, [](EstiloCelda& e) { e.negrita = true; });
    }
    // A failure ends the refresh here, without a message (the frame passes over it).
    const std::vector<FilaTerminados> filas = leer_productos_terminados(f);
    Hoja& h = lista();
    for (const FilaTerminados& fila : filas) {
        escribir_fila(h, agregar_fila(), fila);
        agregar_fila_hoja(rep);
        escribir_fila(rep, rep.filas(), fila);
    }
    agregar_fila_hoja(rep);
    const int n = rep.filas();
    rep.escribir_texto(6, n, QStringLiteral("Totales"));
    rep.escribir_formula(7, n, QStringLiteral("SUM(G6:G") + QString::number(n - 1) + QLatin1Char(')'));
    rep.modificar_estilo(Rango{6, n, 7, n}, [](EstiloCelda& e) {
        e.negrita = true;
        e.formato = QStringLiteral("#,##0.00");
    });
    bloquear_hoja_reporte(rep);
}

void FrmListaPt::llenar_impresion(Hoja&) {
    // The report sheet holds what the last refresh left.
}

void FrmListaPt::abrir_fila(int fila) {
    Traspaso& t = traspaso();
    t.movimiento_inventario_id = fila == 1 ? 0 : int(lista().numero(1, fila));
    t.almacen_actual = fila == 1 ? 0 : int(lista().numero(8, fila));
    abrir_formulario_produccion(QStringLiteral("FrmPt"));
}

void FrmListaPt::buscar_articulo() { buscar_articulo_filtro(); }

void FrmListaPt::articulo_dejado() { articulo_filtro_dejado(); }

void FrmListaPt::validar_trabajador(const QString& texto) { buscar_trabajador_por_texto(texto); }

}  // namespace morvel
