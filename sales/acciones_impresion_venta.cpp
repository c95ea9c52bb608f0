#include "sales/acciones_impresion_venta.h"

#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "sales/documento_json.h"
#include "sales/frm_ventas.h"
#include "sales/impresion_venta.h"
#include "sales/info_adicional.h"
#include "sales/modelo_renglones_venta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

CamposDocumentoVenta campos_formulario_venta(const FrmVentas& f) {
    CamposDocumentoVenta c;
    c.tipo_doc = f.cmbtipodoc->currentText().left(10).trimmed();
    c.numero = f.txtNrofact->text().trimmed();
    c.tipo_doca = f.cmbtipodoca->currentText().left(10).trimmed();
    c.numeroa = f.txtNroFactA->text().trimmed();
    c.fecha = f.DTPFecha->date();
    c.vence = f.chkVence && !f.chkVence->isChecked() ? QDate() : f.DTPVence->date();
    c.tipo_cliente = f.txtTipo->text();
    c.codcli = f.txtcodcli->text();
    c.nomcli = f.txtNomcli->text();
    c.dircli = f.txtDir->text();
    c.envcli = f.info_adicional.direnvio;
    c.comentarios = f.txtComentarios->currentText();
    c.subtotal = f.txtSubtotalI->text();
    c.pdcto = f.txtpdcto->text();
    c.dcto = f.txtDescuento->text();
    c.exento = f.txtExcenta->text();
    c.baseiva = f.txtSubtotal->text();
    c.iva = f.txtIva->text();
    c.total = f.txtTotal->text();
    c.paciente = f.txtPac->text();
    c.paciente_nombre = f.txtdesPac->text();
    c.medico = f.txtMedDes->text();
    if (const ModeloRenglonesVenta* m = f.modelo()) {
        for (int fila = 0; fila < m->rowCount(); ++fila) {
            const RenglonVenta& r = m->renglon(fila);
            CamposDocumentoVenta::Linea l;
            if (r.sin_codigo()) {
                l.vacia = true;
            } else {
                l.codigo = m->data(m->index(fila, 0)).toString();
                l.descripcion = m->data(m->index(fila, 1)).toString();
                l.cantidad = m->data(m->index(fila, 4)).toString();
                l.tipoiva = m->data(m->index(fila, 6)).toString();
                l.precio = r.precio;
                l.dcto = r.descuento;
                l.subtotal = r.subtotal;
                l.iva = r.iva;
                l.total = r.total;
            }
            c.lineas.push_back(l);
        }
    }
    return c;
}

void armar_json_formulario_venta(const FrmVentas& f) { armar_json_documento_venta(campos_formulario_venta(f)); }

void imprimir_formulario_venta(FrmVentas& f) {
    DatosImpresionVenta d;
    d.status = f.lblStatus->text();
    d.modalidad_visible = !f.cmbModalidad->isHidden();
    imprimir_documento_venta(campos_formulario_venta(f), d);
}

void informacion_adicional_venta(FrmVentas& f) {
    Traspaso& t = traspaso();
    t.documento_tipo = f.cmbtipodoc->currentText().left(10).trimmed();
    t.documento_numero = f.txtNrofact->text().trimmed();
    FrmInfAdic d(f.info_adicional, f.txtTipo->text() + QLatin1Char(';') + f.txtcodcli->text(), &f);
    ui().ejecutar_modal(d);
}

void instalar_acciones_impresion_venta() {
    AccionesVentas& a = acciones_ventas();
    a.imprimir = imprimir_formulario_venta;
    a.informacion_adicional = informacion_adicional_venta;
}

}  // namespace morvel
