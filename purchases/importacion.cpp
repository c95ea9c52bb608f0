#include "purchases/importacion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/pagos.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/lote_documentos.h"
#include "inventory/movimientos_manuales.h"
#include "purchases/acciones_compra.h"
#include "purchases/cargar_compra.h"

#include <QWidget>
#include <stdexcept>

namespace morvel {

TotalesImportacion calcular_totales_importacion(const std::vector<RenglonCompra>& renglones,
                                                const std::vector<CargoAduana>& cargos, const EntradaTotalesImportacion& en) {
    EntradaTotalesCompra e;
    e.tasa_general_declaracion = en.tasa_cargos;
    e.porc_iva_adicional = en.porc_iva_adicional;
    e.porc_ret_iva = en.porc_ret_iva;
    e.decimales = en.decimales;
    e.cargos_exentos_en_exento = false;
    // Every charge carries the one rate, whatever the letter its service was given in the dialog.
    std::vector<CargoAduana> gravados = cargos;
    for (CargoAduana& c : gravados) c.tipo_iva = QStringLiteral("A");
    TotalesImportacion t;
    t.t = calcular_totales_compra(renglones, gravados, e);
    t.costo_adquisicion = t.t.subtotal * en.dolar_declaracion;
    t.costo_actual = t.t.subtotal * en.dolar_hoy;
    return t;
}

bool validar_iva_importacion(const std::vector<RenglonCompra>& renglones) {
    for (const RenglonCompra& r : renglones)
        if (r.precio > 0) return true;
    return false;
}

CifrasIvaCompra cifras_iva_importacion(const std::vector<RenglonCompra>& renglones, const QDate& fecha_emision,
                                       double tasa_apertura) {
    CifrasIvaCompra c;
    c.piva = validar_iva_importacion(renglones) ? porcentaje_iva_vigente(QStringLiteral("A"), fecha_emision) : 0;
    for (const RenglonCompra& r : renglones) {
        if (r.tipo_iva == QLatin1String("E") || r.tipo_iva == QLatin1String("A") || r.codart.trimmed().isEmpty()) continue;
        const double tasa = porcentaje_iva_vigente(r.tipo_iva, fecha_emision);
        c.piva_red = tasa;
        if (tasa < tasa_apertura) {
            c.biva_red += r.subtotal();
            c.tiva_red += tasa * r.subtotal() / 100;
        }
    }
    if (c.tiva_red == 0) c.piva_red = 0;
    return c;
}

double cuota_aduana_importacion(double precio, double cantidad, double mercancia, double cargos) {
    if (cargos <= 0) return 0;
    if (cantidad == 0)
        throw std::domain_error("Los cargos de aduana no se pueden repartir en un renglón con cantidad 0");
    if (mercancia == 0)
        throw std::domain_error("Los cargos de aduana no se pueden repartir: los renglones suman 0");
    return precio * cantidad * cargos / mercancia;
}

double costo_unitario_importacion(double precio, double cantidad, double cuota) {
    return cantidad != 0 && cuota != 0 ? precio + cuota / cantidad : precio;
}

// ---- the customs-charge array

void cargar_arreglo_aduana(const QString& tipo, const QString& numero, const QString& proveedor) {
    std::vector<GastoImportacion>& a = traspaso().gastos_importacion;
    a.assign(1, GastoImportacion{});
    for (const CargoAduana& c : cargar_cargos_aduana(tipo, numero, proveedor)) {
        GastoImportacion& g = a.back();
        g.servicio = c.servicio;
        g.descripcion = c.descripcion;
        g.porcentaje = c.porcentaje;
        g.monto = c.monto;
        // (the import keeps no letter nor rate of a service: they are empty again)
        if (c.del_documento) g.tipo_doc = tipo, g.numero = numero, g.proveedor = proveedor;
        a.emplace_back();
    }
}

void arreglo_desde_cargos(const std::vector<CargoAduana>& cargos, const QString& tipo, const QString& numero,
                          const QString& proveedor) {
    std::vector<GastoImportacion>& a = traspaso().gastos_importacion;
    a.clear();
    for (const CargoAduana& c : cargos) {
        GastoImportacion g;
        g.servicio = c.servicio, g.descripcion = c.descripcion, g.porcentaje = c.porcentaje, g.monto = c.monto;
        g.tipo_iva = c.tipo_iva, g.porc_iva = c.porc_iva;
        if (c.del_documento) g.tipo_doc = tipo, g.numero = numero, g.proveedor = proveedor;
        a.push_back(g);
    }
    a.emplace_back();
}

std::vector<CargoAduana> cargos_desde_arreglo(const QString& tipo, const QString& numero, const QString& proveedor) {
    std::vector<CargoAduana> r;
    const std::vector<GastoImportacion>& a = traspaso().gastos_importacion;
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        const GastoImportacion& g = a[i];
        CargoAduana c;
        c.servicio = g.servicio, c.descripcion = g.descripcion, c.porcentaje = g.porcentaje;
        c.tipo_iva = g.tipo_iva;
        c.porc_iva = g.porc_iva;
        c.del_documento = g.tipo_doc == tipo && g.numero == numero && g.proveedor == proveedor;
        c.monto = c.del_documento ? g.monto : 0;
        r.push_back(c);
    }
    return r;
}

double monto_servicio_aduana(int fila, double porcentaje, double subtotal, double flete_seguro) {
    const double base = subtotal + (fila == 4 || fila == 5 ? flete_seguro : 0);
    return porcentaje * base / 100;
}

// ---- additional costs catalogue

int guardar_gasto_adicional(int id, const QString& descripcion, double porcentaje, bool obligatorio, const QString& cuenta) {
    Conexion& c = conexion();
    const QVariant obli = obligatorio ? QVariant(sesion().dialecto_verdadero) : QVariant(0);
    const QString cc = cuenta;  // the account box as it stands, empty included
    if (id != 0) {
        c.ejecutar(QStringLiteral("UPDATE serv_aduana SET sa_des = ?, sa_porc = ?, sa_obli = ?, sa_cc = ? WHERE sa_id = ?"),
                   {descripcion, porcentaje, obli, cc, id});
        return id;
    }
    c.ejecutar(QStringLiteral("INSERT INTO serv_aduana (sa_des, sa_porc, sa_obli, sa_cc) VALUES (?, ?, ?, ?)"),
               {descripcion, porcentaje, obli, cc});
    return int(c.ultimo_id());
}

bool eliminar_gasto_adicional(int id) {
    if (id <= 5) return false;
    // the customs services of a document keep naming their cost (refused alike on both back ends)
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COUNT(*) FROM fac_aduana WHERE fa_sa = ?"), {id});
    if (!rs.eof() && a_entero(rs.campo(0)) > 0)
        throw ErrorBD(QStringLiteral("El gasto está asociado a documentos de compras, no se puede eliminar"));
    conexion().ejecutar(QStringLiteral("DELETE FROM serv_aduana WHERE sa_id = ?"), {id});
    return true;
}

// ---- deletion

bool eliminar_documento_importacion(const ClaveCompra& k, const VistaEliminacionImportacion& vista, const QString& nombre_proveedor,
                                    const QObject* formulario, QString* mensaje) {
    auto rehusar = [&](const QString& t) {
        if (mensaje) *mensaje = t;
        mostrar_advertencia(t);
        return false;
    };
    try {
        const Sesion& s = sesion();
        if (tiene_permiso_accion(0) == s.dialecto_verdadero || tiene_permiso_accion(3) == 0)
            return rehusar(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
        const QString cierre = validar_fecha_ultimo_cierre_adm(vista.fecha_declaracion);
        if (!cierre.isEmpty()) return rehusar(cierre);
        if (!esta_abierto_mes_administrativo(vista.fecha_declaracion))
            return rehusar(QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
        // Only a paid invoice is refused: payments of a pending document do not stop it.
        if (numero_estricto(vista.total) != 0 && vista.status == QLatin1String("CANCELADO") && !es_tipo_doc_nota_debito(k.tipo) &&
            !es_tipo_doc_nota_credito(k.tipo))
            return rehusar(QStringLiteral("La factura tiene pago(s) asociado(s) no se puede modificar"));
        QString numero = k.numero;
        if (tiene_asiento_contable_documento(k.tipo, numero, 2, k.proveedor, false, QDate()))
            return rehusar(QStringLiteral("No se puede eliminar un documento contabilizado"));
        if (!preguntar(QStringLiteral("¿Confirma que desea eliminar el documento") + QLatin1Char(' ') + k.tipo + QLatin1Char(' ') +
                       k.numero + QStringLiteral(" ?"))) {
            if (mensaje) *mensaje = QStringLiteral("cancelado");
            return false;
        }
        Traspaso& t = traspaso();
        t.documento_tipo = k.tipo, t.documento_numero = k.numero, t.documento_proveedor = k.proveedor;
        const QString motivo = QStringLiteral("Movimiento Anulado desde Compra por el usuario ") + s.usuario_nombre;
        unidad_de_trabajo(conexion(), [&] {
            Conexion& c = conexion();
            // Every stock movement of the document, an annulled one too (its date and reason are
            // written again): its header annulled and its lines emptied, nothing else (no audit
            // row, no linked movement, labour record or internal request). The stored stock and
            // average cost of their articles then follow the movements that still count.
            std::vector<std::array<int, 3>> movimientos;
            {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT ") + movimientos_de_documento(false, true), {k.tipo, k.numero, k.proveedor});
                for (; !rs.eof(); rs.siguiente())
                    movimientos.push_back({a_entero(rs.campo(0)), a_entero(rs.campo(1)), a_entero(rs.campo(2))});
            }
            anular_movimientos(movimientos, motivo);
            actualizar_articulos_de_movimientos(movimientos);
            const QVariantList clave{k.tipo, k.numero, k.proveedor};
            c.ejecutar(QStringLiteral("DELETE FROM fac_aduana WHERE fa_td = ? AND fa_numero = ? AND fa_codprov = ?"), clave);
            c.ejecutar(QStringLiteral("DELETE FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"), clave);
            c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"), clave);
            c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'PENDIENTE', tipo_doca = tipo_doc, numeroa = numero "
                                      "WHERE tipo_doca = ? AND numeroa = ? AND codprov = ?"),
                       clave);
            const auto* ventana = qobject_cast<const QWidget*>(formulario);
            const QString titulo = ventana ? ventana->windowTitle() : QString::fromUtf8(kTituloImportacion);
            registrar_auditoria(QStringLiteral("Eliminó ") + titulo + QLatin1Char(' ') + k.tipo +
                                    QLatin1Char(' ') + k.numero + QLatin1Char(' ') + nombre_proveedor,
                                formulario);
        });
    } catch (const ErrorBD& ex) {
        if (mensaje) *mensaje = ex.mensaje();
        mostrar_advertencia(QString(), ex.mensaje());
        return false;
    }
    return true;
}

}  // namespace morvel
