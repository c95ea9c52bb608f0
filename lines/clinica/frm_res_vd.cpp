#include "lines/clinica/frm_res_vd.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/busqueda_catalogo.h"
#include "masters/clientes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_resumen()
{
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmResVD");
    v.titulo = QStringLiteral("Resumen de Ventas");
    v.teclas = false;
    v.fechas = true;
    v.fechas_vacias = true;
    v.etiqueta_desde = v.etiqueta_hasta = QString();  // the pickers stand without a caption
    v.botones_mes = true;
    v.boton_hoy = true;
    v.auditoria_entrada = true;
    v.auditoria_reporte = [](const MarcoReporte& m) { return QStringLiteral("Entró ") + m.windowTitle(); };
    v.bloquear = false;
    v.filas_iniciales = 6;
    v.columnas_iniciales = 11;
    return v;
}

}  // namespace

FrmResVD::FrmResVD(QWidget* padre)
    : MarcoReporte(
          variante_resumen(),
          [this](MarcoReporte&, Hoja& h) {
              const FiltroResumenClinica f = filtro();
              ContextoMenu& c = contexto_menu();
              c.fecha_desde = QDateTime(f.desde.value_or(QDate::currentDate()), QTime(0, 0));
              c.fecha_hasta = QDateTime(f.hasta.value_or(QDate::currentDate()), QTime(0, 0));
              c.titulo_reporte = QStringLiteral("RESUMEN DE VENTAS ");
              resultado_ = llenar_resumen_ventas_clinica(h, f);
          },
          padre)
{
    cmbtipodoc = control<QComboBox>(this, QStringLiteral("cmbtipodoc"));
    cmbVendedor = control<QComboBox>(this, QStringLiteral("cmbVendedor"));
    txtcodcli = control<QLineEdit>(this, QStringLiteral("txtcodcli"));
    txtNomcli = control<QLineEdit>(this, QStringLiteral("txtNomcli"));
    txtNomcli->setReadOnly(true);
    cmbStatus = control<QComboBox>(this, QStringLiteral("cmbStatus"));
    cmbStatus->addItems({QStringLiteral("(Todos)"), QStringLiteral("PENDIENTE"), QStringLiteral("CANCELADO"), QStringLiteral("ANULADO"),
                         QStringLiteral("APROBADO"), QStringLiteral("PROCESADO")});
    agregar_filtro(QStringLiteral("Serie"), cmbtipodoc);
    agregar_filtro(QStringLiteral("Vendedor"), cmbVendedor);
    agregar_filtro(QStringLiteral("Cliente:"), txtcodcli);
    agregar_filtro(QString(), txtNomcli);
    agregar_filtro(QStringLiteral("Status"), cmbStatus);
    txtcodcli->installEventFilter(this);
    al_salir(txtcodcli, [this] { describir_cliente(); });
    // F5 in the client box opens the client master: the report keys leave it to the box
    txtcodcli->setProperty("teclas_propias", true);
    terminar_carga();
    try {
        const Sesion& s = sesion();
        cargar_combo(empresa().empresa_consulta != 0 ? QStringLiteral("(Seleccione Doctor)") : QStringLiteral("(Seleccione Vendedor)"),
                     cmbVendedor,
                     QStringLiteral("SELECT id_trabajador, %1 FROM trabajador WHERE vendedor = %2")
                         .arg(s.concatenar(s.concatenar(QStringLiteral("nombre"), QStringLiteral("' '")), QStringLiteral("apellido")))
                         .arg(s.dialecto_verdadero));
        cmbVendedor->setCurrentIndex(0);
        cargar_tipos_doc_vendedor(cmbtipodoc, -1, 0, 0, 0, empresa().empresa_impresora_fiscal != 0 ? -1 : 0, -1, 0, 0, 0);
        cmbtipodoc->setCurrentIndex(0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    DTPDesde->setDate(QDate::currentDate());
    DTPHasta->setDate(QDate::currentDate());
    cmbStatus->setCurrentIndex(0);
}

FiltroResumenClinica FrmResVD::filtro() const
{
    FiltroResumenClinica f;
    f.tipo_doc = cmbtipodoc->currentText().trimmed();
    if (cmbVendedor->currentIndex() > 0) {
        f.vendedor = valor_oculto_combo(cmbVendedor->currentText()).trimmed().toInt();
        f.nombre_vendedor = valor_visible_combo(cmbVendedor->currentText());
    }
    f.codcli = txtcodcli->text().trimmed();
    f.status = cmbStatus->currentText();
    f.desde = desde();
    f.hasta = hasta();
    return f;
}

void FrmResVD::describir_cliente()
{
    txtNomcli->clear();
    if (txtcodcli->text().isEmpty())
        return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codcli, razonsocial FROM clientes WHERE codcli = ?"), {txtcodcli->text()});
        if (!rs.eof()) {
            txtcodcli->setText(rs.texto(QStringLiteral("codcli")));
            txtNomcli->setText(rs.texto(QStringLiteral("razonsocial")));
        }
    } catch (const ErrorBD&) {
    }
}

double FrmResVD::buscar_monto(const QString& documento, const QString& clasificacion) const
{
    return morvel::buscar_monto(documento, clasificacion);
}

bool FrmResVD::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtcodcli) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            if (k == Qt::Key_F5) {
                t.busqueda_valor2.clear();
                contexto_menu().refrescar_al_volver = false;
                mostrar_formulario_por_nombre(QStringLiteral("FrmCli"));
                if (!t.busqueda_valor2.isEmpty()) {
                    // the master hands back the client's identity number: the box shows its own code
                    const QString codcli = codigo_interno_cliente(t.busqueda_valor2, t.busqueda_codigo);
                    txtcodcli->setText(codcli.isEmpty() ? t.busqueda_codigo : codcli);
                    describir_cliente();
                    cmbVendedor->setFocus();
                }
                return true;
            }
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4) {
                t.busqueda_texto = txtcodcli->text();
                try {
                    QString codigo = k == Qt::Key_F4 ? QString()
                                                     : buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codcli"),
                                                                           t.busqueda_texto, 0, 0);
                    if (codigo.isEmpty())
                        codigo = buscar_en_catalogo(28, t.busqueda_texto);
                    if (!codigo.isEmpty()) {
                        txtcodcli->setText(codigo);
                        describir_cliente();
                        cmbVendedor->setFocus();
                    }
                } catch (const ErrorBD& err) {
                    mostrar_advertencia(QString(), err.mensaje());
                }
                return true;
            }
        }
    }
    return MarcoReporte::eventFilter(o, e);
}

}  // namespace morvel
