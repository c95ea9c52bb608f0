#include "reports/ventas/frm_lto_clientes.h"

#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>
#include <functional>

namespace morvel {

namespace {

VarianteReporte variante_listado() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmLtoClientes");
    v.titulo = QStringLiteral("Listado de Clientes");
    v.modulo = QStringLiteral("Reportes");
    v.etiqueta_empresa = false;
    v.foco_en_hoja = false;  // F5 and "Ver" leave the focus where it is
    v.auditoria_entrada = true;
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const auto& f = static_cast<const FrmLtoClientes&>(m);
        if (f.cmbAgrupar->currentIndex() > 0) return QString();  // the grouped listing writes none
        return QStringLiteral("Seleccionó ") + m.windowTitle() + QStringLiteral(" Período ") + hoy().toString(QStringLiteral("dd/MM/yyyy"));
    };
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

int codigo(const QComboBox* c) { return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText()).toInt() : 0; }
QString visible(const QComboBox* c) { return c->currentText().left(100).trimmed(); }

}  // namespace

FrmLtoClientes::FrmLtoClientes(QWidget* padre)
    : MarcoReporte(variante_listado(), [this](MarcoReporte&, Hoja& h) { resultado_ = generar_listado_clientes(conexion(), h, filtros()); }, padre) {
    auto lista = [this](const char* nombre, const QString& etiqueta) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        agregar_filtro(etiqueta, c);
        return c;
    };
    cmbEdo = lista("cmbEdo", QStringLiteral("Estado"));
    cmbciu = lista("cmbciu", QStringLiteral("Ciudad"));
    cmbzona = lista("cmbzona", QStringLiteral("Zona"));
    cmbdivision = lista("cmbdivision", QStringLiteral("División"));
    cmbvendedor = lista("cmbvendedor", QStringLiteral("Vendedor"));
    cmbAnio = lista("cmbAnio", QStringLiteral("Por Año"));
    cmbClas = lista("cmbClas", QStringLiteral("Clasificación"));
    cmbDocumento = lista("cmbDocumento", QStringLiteral("Documento"));
    cmbAgrupar = lista("cmbAgrupar", QStringLiteral("Agrupar por"));
    cmbAgrupar->addItems({QStringLiteral("(Ninguno)"), QStringLiteral("Estado"), QStringLiteral("Ciudad"), QStringLiteral("Zona"),
                          QStringLiteral("Vendedor")});
    chkcli = new QCheckBox(QStringLiteral("Solo en la ficha del cliente"), this);
    chkcli->setObjectName(QStringLiteral("chkcli"));
    chkcli->setChecked(true);
    agregar_filtro(QString(), chkcli);
    chkActivo = new QCheckBox(QStringLiteral("Solo Clientes Activos"), this);
    chkActivo->setObjectName(QStringLiteral("chkActivo"));
    chkActivo->setChecked(true);
    agregar_fuera_de_seleccion(chkActivo);  // beside "Seleccione", not in it

    const Sesion& s = sesion();
    const QString v = QString::number(s.dialecto_verdadero);
    cargar_combo(QStringLiteral("(Todos)"), cmbEdo, QStringLiteral("SELECT est_id, est_des FROM estado"));
    cmbciu->addItem(QStringLiteral("(Todos)"));
    connect(cmbEdo, &QComboBox::activated, this, [this] {
        if (cmbEdo->currentIndex() <= 0) {
            cmbciu->clear();
            cmbciu->addItem(QStringLiteral("(Todos)"));
        } else {
            cargar_combo(QStringLiteral("(Todos)"), cmbciu,
                         QStringLiteral("SELECT ciu_id, ciu_des FROM ciudad WHERE ciu_edo = %1").arg(codigo(cmbEdo)));
        }
        // the city list is back on "(Todos)": every zone again
        cargar_zonas();
    });
    connect(cmbciu, &QComboBox::activated, this, [this] {
        if (cmbciu->currentIndex() <= 0)
            cargar_zonas();
        else
            cargar_combo(QStringLiteral("(Todos)"), cmbzona,
                         QStringLiteral("SELECT zon_id, zon_des FROM zonas WHERE zon_ciu = %1 OR zon_ciu IS NULL").arg(codigo(cmbciu)));
    });
    cargar_combo(QStringLiteral("(Todos)"), cmbdivision, QStringLiteral("SELECT div_id, div_des FROM division"));
    cargar_combo(QStringLiteral("(Todos)"), cmbvendedor,
                 QStringLiteral("SELECT id_trabajador, %1nombre%2apellido%3 FROM trabajador WHERE vendedor = %4")
                     .arg(s.dialecto_concat_abre, s.dialecto_concat_separador, s.dialecto_concat_cierra, v));
    cargar_combo(QStringLiteral("(Todos)"), cmbClas, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 1"));
    cargar_combo(QStringLiteral("(Todos)"), cmbDocumento, QStringLiteral("SELECT td_tipo, td_desc FROM tipo_doc WHERE td_venta = ") + v);
    cmbAnio->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT fec_ncto FROM clientes WHERE fec_ncto IS NOT NULL"));
        QList<int> anios;
        for (; !rs.eof(); rs.siguiente()) {
            const int a = rs.fecha(QStringLiteral("fec_ncto")).year();
            if (a > 0 && !anios.contains(a)) anios << a;
        }
        std::sort(anios.begin(), anios.end(), std::greater<int>());
        for (int a : anios) cmbAnio->addItem(QString::number(a));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbAnio->setCurrentIndex(0);
    cargar_zonas();
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_celda(i.column() + 1, i.row() + 1); });
    terminar_carga();
}

void FrmLtoClientes::cargar_zonas() {
    const Sesion& s = sesion();
    cargar_combo(QStringLiteral("(Todos)"), cmbzona,
                 QStringLiteral("SELECT z.zon_id, %1e.est_des%2c.ciu_des%2z.zon_des%3 FROM zonas z INNER JOIN ciudad c ON c.ciu_id = z.zon_ciu "
                                "INNER JOIN estado e ON e.est_id = c.ciu_edo")
                     .arg(s.dialecto_concat_abre, QStringLiteral(",' / ',"), s.dialecto_concat_cierra));
}

FiltrosListadoClientes FrmLtoClientes::filtros() const {
    FiltrosListadoClientes f;
    f.estado = codigo(cmbEdo);
    f.ciudad = codigo(cmbciu);
    f.zona = codigo(cmbzona);
    f.division = codigo(cmbdivision);
    f.vendedor = codigo(cmbvendedor);
    f.anio = cmbAnio->currentIndex() > 0 ? cmbAnio->currentText().toInt() : 0;
    f.clasificacion = codigo(cmbClas);
    f.tipo_doc = cmbDocumento->currentIndex() > 0 ? valor_oculto_combo(cmbDocumento->currentText()) : QString();
    f.grupo = GrupoClientes(std::max(0, cmbAgrupar->currentIndex()));
    f.ficha = chkcli->isChecked();
    f.activos = chkActivo->isChecked();
    if (f.estado) f.descripcion += QStringLiteral(" Estado ") + visible(cmbEdo);
    if (f.ciudad) f.descripcion += QStringLiteral(" Ciudad ") + visible(cmbciu);
    if (f.zona) f.descripcion += QStringLiteral(" Zona ") + visible(cmbzona);
    if (f.clasificacion) f.descripcion += QStringLiteral(" Clasificación ") + visible(cmbClas);
    f.etiqueta_vendedor = cmbvendedor->currentText();  // the whole item, its code to the far right
    f.hoy = hoy();
    return f;
}

void FrmLtoClientes::abrir_celda(int, int fila) {
    // the "Documento" cell of any row: one without a document opens the form with none loaded
    const QString documento = hoja().texto(11, fila);
    Traspaso& t = traspaso();
    t.documento_tipo = documento.left(2);
    t.documento_numero = documento.mid(2).trimmed();
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    t.reporte_desde_grid = sesion().dialecto_verdadero;
    t.reporte_origen = 0;
    t.reporte_modo = 0;
    mostrar_formulario_por_nombre(QStringLiteral("FrmVentas"));
}

}  // namespace morvel
