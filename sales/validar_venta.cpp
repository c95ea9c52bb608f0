// The checks of a sales document before its save.
#include "sales/guardar_venta.h"

#include "core/ajustes_empresa.h"
#include "core/db/columnas.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/cobros.h"
#include "core/negocio/declaracion_iva.h"
#include "core/negocio/movimientos_dinero.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/inventario_documentos.h"
#include "sales/guardar_venta_interno.h"

#include <QHash>
#include <cmath>

namespace morvel {

using namespace venta_interna;

namespace {

bool parar(const QString& mensaje)
{
    mostrar_advertencia(mensaje);
    return false;
}

bool parar_informacion(const QString& mensaje)
{
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, mensaje);
    return false;
}

// A refusal that names a box of the form: the message, then the cursor in that box.
bool parar_en(const QString& mensaje, const QObject* formulario, const QString& campo)
{
    mostrar_advertencia(mensaje);
    enfocar_campo(formulario, campo);
    return false;
}

// Supervisor key of a guarded check; the audit row at once. False when refused.
bool clave_supervisor_y_auditoria(const QString& texto_auditoria_sin_nombre_prefijo, const QString& resto, const QObject* formulario)
{
    const QString nombre = autorizar_con_clave_supervisor(true);
    if (nombre.isEmpty())
        return false;
    registrar_auditoria(texto_auditoria_sin_nombre_prefijo + nombre + resto, formulario);
    return true;
}

}  // namespace

bool validar_documento_venta(DocumentoVenta& doc, ContextoValidacionVenta& c, const OpcionesGuardarVenta& op)
{
    EncabezadoVenta& e = doc.encabezado;
    const QString tipo = e.tipo_doc.trimmed();
    const bool fiscal = !tipo.isEmpty() && es_tipo_doc_fiscal(tipo);

    // 2. zero amounts
    if (c.status != QLatin1String("ANULADO") && empresa().empresa_mto_cero != 0 && fiscal) {
        const QString t = articulos_monto_cero(doc.renglones);
        if (!t.trimmed().isEmpty())
            return parar(QStringLiteral("Verificar los siguientes productos \n") + t);
    }
    // 3. annulled
    if (c.status.toUpper() == QLatin1String("ANULADO"))
        return parar(QStringLiteral("Documento Anulado no se puede Guardar"));
    // 4. rights
    const QString sin_permiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0)
        return parar(sin_permiso);
    // 5. decree letter "D"
    if (leer_opcion_empresa(QStringLiteral("iva_tmp"))) {
        const double tasa_d = porcentaje_iva_vigente(QStringLiteral("D"), hoy());
        const bool natural = e.tipo == QLatin1String("V") || e.tipo == QLatin1String("E");
        if (tiene_iva_d(doc.renglones)) {
            if (!natural)
                return parar(QStringLiteral("El cliente seleccionado no aplica el IVA de  ") + monto(tasa_d) + QStringLiteral("%"));
            if (e.total > 200000)
                return parar(QStringLiteral("El monto supera los ") + monto(200000) + QStringLiteral(" la tasa del IVA de  ") +
                             monto(tasa_d) + QStringLiteral("% no puede ser aplicada"));
        } else if (natural && e.total <= 200000) {
            ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                         QStringLiteral("RECUERDA QUE EL IVA DEL ") + monto(tasa_d) +
                             QStringLiteral("% DEBE CUMPLIR 3 REQUISITOS:\n1) Personas Naturales\n2) Total del pago por "
                                            "transferencia o Tarjeta Débito\n3) Monto debe ser menor o igual a 200.000,00\n"
                                            "EL TIPO DE IVA A USAR EN EL SISTEMA ES LA LETRA 'D'"));
        }
    }
    // 6. seller
    if (c.vendedor_obligatorio && !c.vendedor_elegido)
        return parar(QStringLiteral("Debe especificar un vendedor"));
    const QString clave_cliente = e.tipo + QStringLiteral(" ") + e.codcli;
    // 7. client advances
    if (leer_opcion_empresa(QStringLiteral("val_ant")) && op.nuevo) {
        if (fiscal) {
            const double diferidos = saldo_anticipos_cliente_diferidos(clave_cliente);
            if (diferidos != 0)
                return parar(QStringLiteral("El Cliente tiene anticipos pendientes sin conciliar (") + monto(diferidos) +
                             QStringLiteral(") por favor consulte con contabilidad para continuar"));
        }
        const double anticipos = std::fabs(saldo_anticipos_cliente(clave_cliente));
        const int con_retencion = contar_ventas_retencion_cliente(e.tipo, e.codcli);
        const double requerido = e.total - (con_retencion > 0 ? e.total * 75 / 100 : 0);
        if (anticipos < requerido) {
            if (ui().pregunta(sesion().titulo_decision,
                              QStringLiteral("El monto del anticipo (") + monto(anticipos) +
                                  QStringLiteral(") es menor que el total de la factura, ¿Desea Continuar? "),
                              false, false) != Respuesta::Si)
                return false;
            if (!clave_supervisor_y_auditoria(QStringLiteral("Acceso permitido por "),
                                              QStringLiteral(" al cliente ") + op.nombre_cliente +
                                                  QStringLiteral(" documentos pendientes (0)"),
                                              c.formulario))
                return false;
        }
    }
    // 8. pending documents
    if (leer_opcion_empresa(QStringLiteral("pendiente")) && op.nuevo && fiscal) {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT COUNT(*) FROM encventa INNER JOIN tipo_doc ON tipo_doc.td_tipo = encventa.tipo_doc "
                                "WHERE encventa.tipo = ? AND encventa.codcli = ? AND encventa.status = 'PENDIENTE' "
                                "AND tipo_doc.td_pago <> 0"),
                 {e.tipo, e.codcli});
        const int pendientes = rs.eof() ? 0 : a_entero(rs.campo(0));
        if (pendientes > 0) {
            if (ui().pregunta(sesion().titulo_decision,
                              QStringLiteral("El cliente ") + op.nombre_cliente + QStringLiteral(" tiene (") +
                                  QString::number(pendientes) +
                                  QStringLiteral(") documento(s) pendiente(s) de pago(s),¿Desea Continuar?"),
                              false, false) != Respuesta::Si)
                return false;
            if (!clave_supervisor_y_auditoria(QStringLiteral("Acceso permitido por "),
                                              QStringLiteral(" al cliente ") + op.nombre_cliente +
                                                  QStringLiteral(" documentos pendientes (") + QString::number(pendientes) +
                                                  QStringLiteral(")"),
                                              c.formulario))
                return false;
        }
    }
    // 9. stored document, modify right
    if (!op.nuevo && tiene_permiso_accion(2) == 0)
        return parar(sin_permiso);
    // 10. administrative closing
    const QString cierre = validar_fecha_ultimo_cierre_adm(e.fecha_emision);
    if (!cierre.isEmpty())
        return parar(cierre);
    if (!esta_abierto_mes_administrativo(e.fecha_emision))
        return parar(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
    // 11. processed documents
    if (!es_tipo_doc_nota_credito(tipo) && !es_tipo_doc_nota_debito(tipo) && !op.modificacion_especial &&
        (c.status == QLatin1String("PROCESADO") || c.status == QLatin1String("CANCELADO")) && tipo != QLatin1String("DC"))
        return parar_informacion(QStringLiteral("Documento ") + c.status + QStringLiteral(" no puedo ser modificado"));
    // 12. accounting closing
    if (!es_fecha_posterior_cierre_contable(e.fecha_emision))
        return parar(QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha ") +
                     empresa().fecha_ultimo_cierre_contable.toString(QStringLiteral("dd/MM/yyyy")));
    // 13. tax figures
    {
        TasasIva tasas(e.fecha_emision);
        e.piva = tasa_con_decreto(QStringLiteral("A"), tasas.tasa(QStringLiteral("A")), c.modalidad, c.base_mostrada, true);
        const ResumenReducido red = resumen_iva_reducido(doc.renglones, c.porcentaje_iva_general, tasas);
        e.piva_red = red.porcentaje;
        e.tiva_red = red.iva;
        e.biva_red = red.base;
        const ResumenReducido adi = resumen_iva_adicional(doc.renglones, c.porcentaje_iva_general, e.porc_dcto, tasas);
        e.piva_adi = adi.porcentaje;
        e.tiva_adi = adi.iva;
        e.biva_adi = adi.porcentaje > 0 ? adi.base : 0;
    }
    // 14. duplicate lines
    if (empresa().empresa_uproducto != 0 && articulos_duplicados(doc.renglones))
        return parar(QStringLiteral("Existen artículos duplicados en el detalle del documento, por favor validar antes de continuar"));
    // 15. sales multiples
    const QString multiplos = articulos_fuera_de_multiplo(doc.renglones);
    if (!multiplos.isEmpty())
        return parar(QStringLiteral("Por favor verificar lo siguiente:\n") + multiplos);
    // 16. due date
    if (c.fecha_vence_vacia || !e.fecha_vence.isValid())
        return parar(QStringLiteral("Debe seleccionar una fecha de vencimiento"));
    if (e.fecha_vence < e.fecha_emision)
        return parar(QStringLiteral("La fecha de vencimiento no puede ser menor a la fecha de emisión"));
    // 17. type
    if (tipo.isEmpty() || e.tipo_doca.trimmed().isEmpty())
        return parar_en(QStringLiteral("Debe especificar tipo de documento"), c.formulario, QStringLiteral("cmbtipodoc"));
    // 18. number
    if (c.numero_texto.trimmed().isEmpty())
        return parar_en(QStringLiteral("Debe Especificar el número del documento"), c.formulario, QStringLiteral("txtNrofact"));
    // 19. posted documents
    if (!op.nuevo) {
        QString numero = c.numero_texto;
        if (tiene_asiento_contable_documento(tipo, numero, 1, QString(), false, QDate()))
            return parar(QStringLiteral("Documento contabilizado no puede ser modificado"));
    }
    // 20. lines
    if (doc.renglones.empty() || doc.renglones.front().codigo.trimmed().isEmpty())
        return parar(QStringLiteral("La factura no tiene productos por favor chequee "));
    // 21. numbering: a stored or typed number as it stands; a new one is taken by the save.
    if (!op.nuevo) {
        e.numero = c.numero_texto.trimmed().toInt();
        e.numcontrol = int(std::lround(a_numero(c.nro_control_texto)));
        if (c.numero_aplica_texto.trimmed().isEmpty())
            return parar_en(QStringLiteral("Debe Especificar el número del documento aplica"), c.formulario,
                            QStringLiteral("txtNroFactA"));
        if (c.nro_control_texto.trimmed().isEmpty())
            return parar_en(QStringLiteral("Debe Especificar el número de control"), c.formulario, QStringLiteral("txtnrocontrol"));
        e.numeroa = c.numero_aplica_texto.trimmed().toInt();
    } else {
        if (fiscal && existe_venta_posterior(e.fecha_emision, tipo))
            return parar_informacion(QStringLiteral("Existen documentos de serie ") + tipo +
                                     QStringLiteral(" con fecha mayor a la seleccionada "));
        if (c.numero_aplica_texto.trimmed().isEmpty())
            e.tipo_doca = tipo;  // a document applies to itself unless the user named another
        else
            e.numeroa = c.numero_aplica_texto.trimmed().toInt();
    }
    // 25. fully paid
    if (c.abono_especial && !op.nuevo) {
        const double cobrado = total_cobrado_documento(tipo, e.numero, QDate());
        if (c.total_igtf <= cobrado)
            return parar_informacion(QStringLiteral("El documento está pagado en su totalidad!!, no puede ser modificado"));
    }
    // 26. already in stock
    if (op.abono && !op.nuevo && documento_ya_inventariado(tipo, QString::number(e.numero), clave_cliente, true))
        return parar(QStringLiteral("El documento ya está registrado en inventario\n!No puede ser modificado¡"));
    // At the writing: the type, the client and the lines' articles exist, where the database's keys
    // would refuse them, and each with its own message and its box.
    if (const CodigoRechazado r = revisar_codigos_venta(doc)) {
        parar(r.mensaje);
        enfocar_campo(c.formulario, r.campo);
        return false;
    }
    // What was typed is stored whole or refused, on both back ends alike, naming the field.
    {
        // (the figures by the captions of their boxes: a total the lines make larger than its
        // column holds is refused here, before anything is written)
        static const QHash<QString, QString> etiquetas{{QStringLiteral("comentarios"), QStringLiteral("Comentarios")},
                                                       {QStringLiteral("numcontrol"), QStringLiteral("Nro. Control")},
                                                       {QStringLiteral("direccion"), QStringLiteral("Dirección")},
                                                       {QStringLiteral("subtotal"), QStringLiteral("Base Imponible")},
                                                       {QStringLiteral("total"), QStringLiteral("Total General")},
                                                       {QStringLiteral("tiva"), QStringLiteral("IVA")},
                                                       {QStringLiteral("texcenta"), QStringLiteral("Exento")},
                                                       {QStringLiteral("descuento"), QStringLiteral("Descuento")},
                                                       {QStringLiteral("porc_dcto"), QStringLiteral("Descuento %")},
                                                       {QStringLiteral("dolar"), QStringLiteral("Precio del Dólar")}};
        QStringList columnas;
        QVariantList valores;
        columnas_comunes(e, &columnas, valores);
        leer_limites_venta(conexion());
        QString m = revisar_fila(conexion(), QStringLiteral("encventa"), columnas, valores, etiquetas);
        for (std::size_t i = 0; m.isEmpty() && i < doc.renglones.size(); ++i)
            m = revisar_textos(conexion(), QStringLiteral("renventa"),
                               {{QStringLiteral("desc_art"), doc.renglones[i].descripcion,
                                 QStringLiteral("Descripción (renglón %1)").arg(i + 1)},
                                {QStringLiteral("cantidad"), doc.renglones[i].cantidad,
                                 QStringLiteral("Cantidad (renglón %1)").arg(i + 1)},
                                {QStringLiteral("precio"), doc.renglones[i].precio,
                                 QStringLiteral("Precio (renglón %1)").arg(i + 1)}});
        if (!m.isEmpty())
            return parar(m);
    }
    return true;
}

CodigoRechazado revisar_codigos_venta(const DocumentoVenta& doc)
{
    QStringList articulos;
    bool guardadas = false;
    for (const RenglonVenta& r : doc.renglones) {
        articulos << r.codigo;
        guardadas = guardadas || r.id_renglon > 0;
    }
    // A stored line written back with the code it has stored is rewritten by its id, which the
    // database refuses nothing for, even when its article was deleted since.
    QSet<qsizetype> pasar;
    if (guardadas && doc.encabezado.numero > 0) {
        QHash<int, QString> codigos;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_renglon, codart FROM renventa WHERE tipo_doc = ? AND numero = ?"),
                 {doc.encabezado.tipo_doc, doc.encabezado.numero});
        for (; !rs.eof(); rs.siguiente())
            codigos.insert(rs.entero(QStringLiteral("id_renglon")), rs.texto(QStringLiteral("codart")));
        for (size_t i = 0; i < doc.renglones.size(); ++i) {
            const RenglonVenta& r = doc.renglones[i];
            const auto guardado = codigos.constFind(r.id_renglon);
            if (r.id_renglon > 0 && guardado != codigos.constEnd() && *guardado == r.codigo)
                pasar.insert(qsizetype(i));
        }
    }
    return revisar_codigos_venta(doc.encabezado.tipo_doc, doc.encabezado.tipo, doc.encabezado.codcli, articulos, pasar);
}

CodigoRechazado revisar_codigos_venta(const QString& tipo_doc, const QString& tipo_cliente, const QString& cliente,
                                      const QStringList& articulos, const QSet<qsizetype>& pasar)
{
    Conexion& c = conexion();
    const CodigoRequerido del_cliente = codigo_requerido(QStringLiteral("cliente"), false, QStringLiteral("clientes"),
                                                         {QStringLiteral("tipo"), QStringLiteral("codigo")},
                                                         {tipo_cliente, cliente}, QStringLiteral("txtcodcli"));
    if (CodigoRechazado r = revisar_codigos(c, {tipo_documento_requerido(tipo_doc), del_cliente}))
        return r;
    return revisar_articulos_renglones(c, articulos, QStringLiteral("GridVentas"), false, pasar);
}

}  // namespace morvel
