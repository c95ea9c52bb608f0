#include "sales/copia_venta.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/negocio/numeracion.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/numeros_control.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include "sales/guardar_venta.h"

#include <cstdlib>

namespace morvel {

int nro_control_copia_venta(const QString& tipo) {
    Traspaso& t = traspaso();
    const QString antes = t.documento_tipo;
    t.documento_tipo = tipo;
    int nro = 0;
    if (existe_serie_nro_control_actual()) {
        QString serie = tipo;
        nro = buscar_nro_control_libre_serie(serie);
    } else {
        QString serie = tipo;
        nro = nro_control_actual_tipo_doc(serie, true) + 1;
    }
    t.documento_tipo = antes;
    return nro;
}

namespace {

QVariant nulo_si_vacio(const QVariant& v) { return a_texto(v).trimmed().isEmpty() ? QVariant() : v; }

// Reads a value that the copy converts: a missing (Null) one is an error, as the stored row must
// hold it.
QVariant exigir(const Recordset& rs, const char* columna) {
    const QVariant v = rs.campo(QString::fromLatin1(columna));
    if (v.isNull())
        throw ErrorBD(texto_uso_no_valido_null());
    return v;
}

ResultadoAccion copiar_documento_venta(const DocumentoMostrado& d, bool reemitir) {
    Traspaso& t = traspaso();
    t.documento_tipo = d.tipo;
    t.documento_numero = d.numero;
    const QString prefijo = reemitir ? QStringLiteral("Se generará un nuevo documento y se anulará el siguiente ")
                                     : QStringLiteral("Se generará un nuevo documento con las mismas condiciones de ");
    if (ui().pregunta(sesion().titulo_decision, prefijo + d.tipo + QLatin1Char(' ') + d.numero + QStringLiteral(" con nro de control ") +
                                                    d.nro_control + QStringLiteral(" ¿Desea continuar?")) != Respuesta::Si)
        return ResultadoAccion::nada();
    Conexion& c = conexion();
    int nuevo = 0;
    try {
        // (a document not saved yet, "(Nuevo)", names no stored row: its number fails here)
        const int numero = entero_estricto(d.numero);
        // The control number's series: a re-issued note keeps the series of the document it
        // applies to.
        QString serie = d.tipo;
        if (reemitir && (es_tipo_doc_nota_credito(d.tipo) || es_tipo_doc_nota_debito(d.tipo))) serie = d.tipo_doca;
        unidad_de_trabajo(c, [&] {
            const QDate emision = ultima_fecha_venta_fiscal(d.fecha, d.tipo);
            const qint64 dias = std::abs(d.fecha.daysTo(d.vence));
            nuevo = static_cast<int>(ultimo_numero_documento(d.tipo, 1)) + 1;
            // A series without a free control number gives 0, and the copy is written with it.
            const int control = nro_control_copia_venta(serie);
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT * FROM encventa WHERE tipo_doc = ? AND numero = ?"), {d.tipo, numero});
            if (rs.eof()) throw ErrorBD(QStringLiteral("El documento ") + d.tipo + QLatin1Char(' ') + d.numero + QStringLiteral(" no existe"));
            EncabezadoVenta e;
            e.tipo_doc = d.tipo;
            e.numero = nuevo;
            e.numcontrol = control;
            e.fecha_emision = emision;
            e.fecha_vence = emision.addDays(dias);
            const QString tipo_doca = rs.texto(QStringLiteral("tipo_doca"));
            e.tipo_doca = tipo_doca.isEmpty() ? d.tipo : tipo_doca;
            e.numeroa = (tipo_doca.isEmpty() || tipo_doca == d.tipo) ? nuevo : a_entero(exigir(rs, "numeroa"));
            e.tipo = a_texto(exigir(rs, "tipo"));
            e.codcli = a_texto(exigir(rs, "codcli"));
            e.direccion = a_texto(exigir(rs, "direccion"));
            e.comentarios = a_texto(exigir(rs, "comentarios"));
            e.contado = a_bandera(exigir(rs, "contado"));
            e.subtotal = a_doble(exigir(rs, "subtotal"));
            e.total = a_doble(exigir(rs, "total"));
            e.tiva = a_doble(exigir(rs, "tiva"));
            e.texcenta = a_doble(exigir(rs, "texcenta"));
            e.piva = a_doble(exigir(rs, "piva"));
            e.descuento = a_doble(exigir(rs, "descuento"));
            e.ret_iva = a_entero(exigir(rs, "ret_iva"));
            e.ret_islr = a_entero(exigir(rs, "ret_islr"));
            e.fecha_islr = a_fecha(exigir(rs, "fecha_islr"));
            e.fecha_iva = a_fecha(exigir(rs, "fecha_iva"));
            e.porc_ret_iva = a_doble(rs.campo(QStringLiteral("porc_ret_iva")));
            e.porc_ret_islr = a_doble(rs.campo(QStringLiteral("porc_ret_islr")));
            auto persona = [&](const char* col) {
                const QVariant v = rs.campo(QString::fromLatin1(col));
                return a_texto(v).isEmpty() ? -1 : a_entero(v);
            };
            e.vendedor = persona("vendedor");
            e.instalador = persona("instalador");
            e.cobrador = persona("cobrador");
            e.medico = a_entero(rs.campo(QStringLiteral("medico")));
            const QString paciente = a_texto(rs.campo(QStringLiteral("tipo_pac"))) + QLatin1Char(' ') + a_texto(rs.campo(QStringLiteral("cod_pac")));
            e.paciente = paciente;
            e.nro_fact_z = a_texto(exigir(rs, "nro_fact_z"));
            e.nro_maquina = a_texto(exigir(rs, "nro_maquina"));
            e.tipo_ctto = a_texto(exigir(rs, "tipo_ctto"));
            e.nro_ctto = a_texto(exigir(rs, "nro_ctto"));
            e.modo_contador = 1;
            e.fecha_islr2 = QDate(1899, 12, 30);
            e.sel_precio = 1;
            rs.cerrar();
            guardar_encabezado_venta(e, true);
            c.ejecutar(QStringLiteral("UPDATE encventa SET direnvio = ? WHERE tipo_doc = ? AND numero = ?"), {t.info_adicional5.isNull() ? QStringLiteral("") : t.info_adicional5, d.tipo, nuevo});

            rs.abrir(QStringLiteral("SELECT * FROM renventa WHERE tipo_doc = ? AND numero = ? ORDER BY id_renglon"), {d.tipo, numero});
            for (; !rs.eof(); rs.siguiente()) {
                FilaRenventa f;
                f.tipo_doc = d.tipo;
                f.numero = nuevo;
                f.fecha = emision;
                f.es_nuevo = true;
                f.codart = a_texto(exigir(rs, "codart"));
                f.desc_art = a_texto(exigir(rs, "desc_art"));
                f.tipo_iva = a_texto(exigir(rs, "tipo_iva"));
                f.cantidad = a_doble(exigir(rs, "cantidad"));
                f.precio = a_doble(exigir(rs, "precio"));
                f.porc_iva = a_doble(exigir(rs, "porc_iva"));
                f.dcto = a_doble(exigir(rs, "dcto"));
                f.cant_alm = a_doble(exigir(rs, "cant_alm"));
                f.alerta = a_entero(exigir(rs, "alerta"));
                f.id_cod_alm = rs.campo(QStringLiteral("id_cod_alm"));
                f.id_ubicacion = rs.campo(QStringLiteral("id_ubicacion"));
                f.id_cc = rs.campo(QStringLiteral("id_cc"));
                f.cod_aux = rs.campo(QStringLiteral("cod_aux"));
                f.fecha_vcto = nulo_si_vacio(rs.campo(QStringLiteral("fecha_vcto")));
                f.nota = a_texto(rs.campo(QStringLiteral("nota")));
                f.nro_lote = a_texto(rs.campo(QStringLiteral("nro_lote")));
                f.dolar_ref = reemitir ? a_doble(exigir(rs, "dolar_ref")) : 0.0;
                guardar_renglon_venta(f);
            }
            rs.cerrar();
            if (reemitir) {
                c.ejecutar(QStringLiteral("UPDATE encventa SET status = 'ANULADO', texcenta = 0, subtotal = 0, total = 0, tiva = 0 "
                                          "WHERE tipo_doc = ? AND numero = ?"),
                           {d.tipo, numero});
                c.ejecutar(QStringLiteral("UPDATE renventa SET precio = 0 WHERE tipo_doc = ? AND numero = ?"), {d.tipo, numero});
                c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = ?, numeroa = ? WHERE tipo_doca = ? AND numeroa = ? "
                                          "AND tipo_doc <> tipo_doca AND numero <> numeroa"),
                           {d.tipo, nuevo, d.tipo, numero});
                c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_nro_fv = ? WHERE mi_tipo_doc = ? AND mi_nro_fv = ?"), {nuevo, d.tipo, numero});
            }
        });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return ResultadoAccion::nada();
    }
    t.documento_numero = QString::number(nuevo);
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso Completado"));
    return ResultadoAccion::recargar(d.tipo, t.documento_numero);
}

}  // namespace

ResultadoAccion reemitir_documento_venta(const DocumentoMostrado& d) { return copiar_documento_venta(d, true); }
ResultadoAccion clonar_documento_venta(const DocumentoMostrado& d) { return copiar_documento_venta(d, false); }

}  // namespace morvel
