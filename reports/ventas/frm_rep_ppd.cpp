#include "reports/ventas/frm_rep_ppd.h"

#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_ppd() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepPPD");
    v.titulo = QStringLiteral("Pendientes por Despachar");
    v.modulo = QStringLiteral("Reportes");
    v.teclas = false;  // built, printed and exported through the main toolbar only
    v.fechas = true;
    v.etiqueta_hasta = QStringLiteral("Al:");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.caja_cliente = true;
    v.cliente_por_codigo = true;
    v.tipo_vacio_al_salir = true;
    v.caja_articulo = true;
    v.etiqueta_articulo = QStringLiteral("Artículos:");
    v.articulo_conserva = true;  // a code not on file leaves the description as it was
    v.foco_tras_codigo = QStringLiteral("cmbVer");  // an article chosen hands the focus on to the presentation
    v.auditoria_entrada = true;
    v.filas_iniciales = 0;
    v.columnas_iniciales = 9;
    v.nombres.nombre = QStringLiteral("Label1");
    v.nombres.descripcion_articulo = QStringLiteral("lblDesArt");
    v.descripcion_articulo_etiqueta = true;
    v.foco_en_hoja = false;  // a build leaves the focus where it is
    v.ensanchar_tras_construir = false;
    return v;
}

}  // namespace

FrmRepPPD::FrmRepPPD(QWidget* padre) : MarcoReporte(variante_ppd(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    auto combo = [this](const char* nombre) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    cmbDoc = combo("cmbDoc");
    cmbStatus = combo("cmbStatus");
    cmbVer = combo("cmbVer");
    cmbVendedor = combo("cmbVendedor");
    cmbVer->addItems({QStringLiteral("Listado General"), QStringLiteral("Agrupado por Clientes"), QStringLiteral("Agrupado por Artículos"),
                      QStringLiteral("Resumido por Artículos")});
    try {
        const Sesion& s = sesion();
        cargar_combo(QStringLiteral("(Todos)"), cmbVendedor,
                     QStringLiteral("SELECT id_trabajador, %1 FROM trabajador WHERE vendedor = %2")
                         .arg(s.concatenar(QStringLiteral("nombre"), QStringLiteral("apellido")))
                         .arg(s.dialecto_verdadero));
        cargar_combo(QStringLiteral("(Seleccione)"), cmbDoc, QStringLiteral("SELECT DISTINCT '', tipo_doc FROM encventa"));
        cargar_combo(QStringLiteral("(Seleccione)"), cmbStatus, QStringLiteral("SELECT DISTINCT '', status FROM encventa"));
    } catch (const std::exception&) {
    }
    agregar_filtro(QStringLiteral("Documento"), cmbDoc);
    agregar_filtro(QStringLiteral("Status"), cmbStatus);
    agregar_filtro(QStringLiteral("Ver"), cmbVer);
    agregar_filtro(QStringLiteral("Vendedor"), cmbVendedor);
    terminar_carga();
}

FiltrosDespacho FrmRepPPD::filtros() const {
    FiltrosDespacho f;
    f.tipo_doc = cmbDoc->currentText().trimmed();
    f.status = cmbStatus->currentText().trimmed();
    f.desde = desde().value_or(QDate());
    f.hasta = hasta().value_or(QDate());
    if (cmbVendedor->currentIndex() > 0) {
        f.vendedor = valor_oculto_combo(cmbVendedor->currentText()).toInt();
        f.nombre_vendedor = valor_visible_combo(cmbVendedor->currentText());
    }
    f.codigo = txtCodigo->text().trimmed();
    f.tipo = txtTipo->text().trimmed();
    f.codart = txtcodart->text().trimmed();
    return f;
}

void FrmRepPPD::llenar(Hoja& h) {
    // a refusal leaves the sheet as it was, its box shown once the waiting label is gone
    if (cmbDoc->currentIndex() <= 0) {
        rechazar(QStringLiteral("Debe especificar un tipo de documento"));
        return;
    }
    if (cmbStatus->currentIndex() <= 0) {
        rechazar(QStringLiteral("Debe especificar un status"));
        return;
    }
    totales_ = {};
    const auto seguir = [this] { return avanzar(); };
    switch (cmbVer->currentIndex()) {
    case 0: totales_ = listado_pendientes_despacho(conexion(), h, filtros(), seguir); break;
    case 1: totales_ = pendientes_agrupados(conexion(), h, filtros(), true, seguir); break;
    case 2: totales_ = pendientes_agrupados(conexion(), h, filtros(), false, seguir); break;
    case 3: totales_ = resumen_pendientes_por_articulo(conexion(), h, filtros(), seguir); break;
    default: break;
    }
}

}  // namespace morvel
