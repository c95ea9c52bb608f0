#include "integration/cargas_consola.h"

#include "integration/cargas_consola_comun.h"
#include "core/archivos_texto.h"
#include "core/lectura_importacion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/saldo_documento.h"
#include "core/negocio/totales.h"
#include "sales/guardar_venta.h"
#include "inventory/saldos_inventario.h"

#include <QMap>

namespace morvel {

using namespace carga_interna;

namespace {

// The loads whose lines go on past a statement the database refuses.
bool pasa_rechazos(CargaConsola t)
{
    return t == CargaConsola::RenVenta || t == CargaConsola::RenCompra || t == CargaConsola::RenComponente ||
           t == CargaConsola::RetencionIva || t == CargaConsola::RetencionIslr;
}

// Of those, the loads whose lines go on past a value that does not convert to its column.
bool pasa_valores_rechazados(CargaConsola t)
{
    return t == CargaConsola::RenComponente || t == CargaConsola::RetencionIva || t == CargaConsola::RetencionIslr;
}

const QString kTitulo = QStringLiteral("El archivo a migrar debe tener lo siguiente:");

// The one layout of the IVA and ISLR withholding-concept files.
QStringList campos_retencion()
{
    return {QStringLiteral("(0) ID"), QStringLiteral("(1) Descripción"), QStringLiteral("(2) Porcenjaje (1-100)"),
            QStringLiteral("(3) Cuenta Contable Venta"), QStringLiteral("(4) Cuenta Contable Compra"),
            QStringLiteral("(5) Código Fiscal"), QStringLiteral("(6) Monto Minimo Retención"), QStringLiteral("(7) Sustraendo")};
}

const DefinicionCarga kCargas[] = {
    {CargaConsola::CostoArticulo, QStringLiteral("Costo Articulo"),
     {QStringLiteral("(0) Código Artículo"), QStringLiteral("(1) Costo Promedio")},
     QStringLiteral("¿Desea actualizar los artículos?"), QString(), 2},
    {CargaConsola::Menu, QStringLiteral("Menú"),
     {QStringLiteral("(0) Código"), QStringLiteral("(1) Descripción"), QStringLiteral("(2) Principal (-1)")},
     QStringLiteral("¿Desea cargar El Menú de Morvel?"), QStringLiteral("¿Confirma eliminar El Menú?"), 3},
    {CargaConsola::AnticipoLotes, QStringLiteral("Anticipo en Lotes"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) codigo cliente"),
      QStringLiteral("(3) nombre del cliente"), QStringLiteral("(4) fecha"), QStringLiteral("(5) monto"),
      QStringLiteral("(6) código banco"), QStringLiteral("(7) cuenta contable")},
     QStringLiteral("¿Desea cargar los anticipos del cliente?"), QString(), 8},
    {CargaConsola::ActivoFijo, QStringLiteral("Activo Fijo"),
     {QStringLiteral("(0) GRUPO ACTIVO (ID)"), QStringLiteral("(1) CÓDIGO ACTIVO"), QStringLiteral("(2) DESCRIPCION"),
      QStringLiteral("(3) MONTO"), QStringLiteral("(4) DEPRECIACION (m-Mensual w-semanal y-anual ww-quincenal"),
      QStringLiteral("(5) FECHA ADQUIRIDO"), QStringLiteral("(6) FECHA DEPRECIACION"),
      QStringLiteral("(7) MESES A DEPRECIAR"), QStringLiteral("(8) CUENTA CONTABLE DEBE"),
      QStringLiteral("(9) CUENTA CONTABLE HABER")},
     QStringLiteral("¿Desea cargar los activos fijos?"),
     QStringLiteral("¿Desea eliminar los activos fijos que existen?"), 10},
    {CargaConsola::RetencionIva, QStringLiteral("ret IVA"), campos_retencion(),
     QStringLiteral("¿Desea cargar las retenciones de IVA?"),
     QStringLiteral("¿Confirma eliminar las retenciones existentes?"), 8},
    {CargaConsola::RetencionIslr, QStringLiteral("ret ISLR"), campos_retencion(),
     QStringLiteral("¿Desea cargar las retenciones de ISLR?"),
     QStringLiteral("¿Confirma eliminar las retenciones existentes?"), 8},
    {CargaConsola::EncComponente, QStringLiteral("enc_compo"),
     {QStringLiteral("(0) ID"), QStringLiteral("(1) BATCH (COD ARTÍCULO)"), QStringLiteral("(2) COD MAQUINARIA"),
      QStringLiteral("(3) CANTIDAD"), QStringLiteral("(4) UNIDAD"), QStringLiteral("(5) TIEMPO"), QStringLiteral("(6) HORAS"),
      QStringLiteral("(7) OBSERVACION"), QStringLiteral("(8) LOTE")},
     QStringLiteral("¿Desea cargar el encabezado de los componentes?"),
     QStringLiteral("¿Confirma eliminar los componentes?"), 9},
    {CargaConsola::RenComponente, QStringLiteral("ren_compo"),
     {QStringLiteral("(1) ID_ENCABEZADO"), QStringLiteral("(2) COD ARTÍCULO"), QStringLiteral("(3) DESCRIPCION"),
      QStringLiteral("(4) UNIDAD"), QStringLiteral("(5) CANTIDAD")},
     QStringLiteral("¿Desea cargar los renglones de los componentes?"),
     QStringLiteral("¿Confirma eliminar los renglones componentes?"), 5},
    {CargaConsola::EncCompra, QStringLiteral("enc_compra"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) RIF (V,E,J,G)"), QStringLiteral("(3) RIF NRO"), QStringLiteral("(4) Nro Control"), QStringLiteral("(5) Fecha Emision"), QStringLiteral("(6) Porc IVA"), QStringLiteral("(7) Exento"), QStringLiteral("(8) Sub total"), QStringLiteral("(9) IVA"), QStringLiteral("(10) Total"), QStringLiteral("(11) Status"), QStringLiteral("(12) Fecha Vence"), QStringLiteral("(13) Comentarios"), QStringLiteral("(14) Nro Comprobante"), QStringLiteral("(15) Tipo Doc Aplicado"), QStringLiteral("(16) Nro Doc Aplicado"), QStringLiteral("(17) Cod Ret IVA"), QStringLiteral("(18) Porcentaje Retencion IVA"), QStringLiteral("(19) Total IVA Retenido"), QStringLiteral("(20) Fecha IVA Retenido"), QStringLiteral("(21) Cod Ret ISLR"), QStringLiteral("(22) Porcentaje Retencion ISLR"), QStringLiteral("(23) Sustraendo"), QStringLiteral("(24) Fecha ISLR Retenido"), QStringLiteral("(25) Direccion Fiscal"), QStringLiteral("(26) Expediente"), QStringLiteral("(27) Total ISLR"), QStringLiteral("(28) Nro Comprobante ISLR"), QStringLiteral("(29) Nro Comprobante IVA"), QStringLiteral("(30) Fecha Declaración"), QStringLiteral("(31) Base Iva Reducido"), QStringLiteral("(32) Porcentaje Iva Reducido"), QStringLiteral("(33) Total IVA reducido"), QStringLiteral("(34) Código Exportación"), QStringLiteral("(35) Porcentaje IVA Adicional"), QStringLiteral("(36) Total IVA Adicional"), QStringLiteral("(37) Código Proveedor")},
     QStringLiteral("¿Desea cargar el encabezado de la compra?"), QStringLiteral("¿Confirma eliminar las Compras?"), 38},
    {CargaConsola::RenCompra, QStringLiteral("ren_compra"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) Código Artículo"), QStringLiteral("(3) Descripcion"), QStringLiteral("(4) Tipo de IVA (E,A,B,C)"), QStringLiteral("(5) Cantidad"), QStringLiteral("(6) Precio"), QStringLiteral("(7) Porcentaje IVA"), QStringLiteral("(8) Fecha"), QStringLiteral("(9) Codigo Proveedor ")},
     QStringLiteral("¿Desea cargar los detalles de la compra?"), QStringLiteral("¿Confirma eliminar los renglones de Compras?"),
     10},
    {CargaConsola::EncVenta, QStringLiteral("enc_venta"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) RIF (V,E,J,G)"),
      QStringLiteral("(3) RIF NRO"), QStringLiteral("(4) Nro Control"), QStringLiteral("(5) Fecha Emision"),
      QStringLiteral("(6) Porc IVA"), QStringLiteral("(7) Exento"), QStringLiteral("(8) Sub total"), QStringLiteral("(9) IVA"),
      QStringLiteral("(10) Total"), QStringLiteral("(11) Status"), QStringLiteral("(12) Fecha Vence"),
      QStringLiteral("(13) Comentarios"), QStringLiteral("(14) Nro Comprobante IVA"), QStringLiteral("(15) Tipo Doc Aplicado"),
      QStringLiteral("(16) Nro Doc Aplicado"), QStringLiteral("(17) Cod Ret IVA"),
      QStringLiteral("(18) Porcentaje Retencion IVA"), QStringLiteral("(19) Total IVA Retenido"),
      QStringLiteral("(20) Fecha IVA Retenido"), QStringLiteral("(21) Cod Ret ISLR"),
      QStringLiteral("(22) Porcentaje Retencion ISLR"), QStringLiteral("(23) Sustraendo"),
      QStringLiteral("(24) Fecha ISLR Retenido"), QStringLiteral("(25) Direccion Fiscal"), QStringLiteral("(26) Porcentaje Dscto"),
      QStringLiteral("(27) Total Descuento"), QStringLiteral("(28) Número de OC")},
     QStringLiteral("¿Desea cargar el encabezado de la venta?"), QStringLiteral("¿Confirma eliminar las Ventas?"), 29},
    {CargaConsola::RenVenta, QStringLiteral("ren_venta"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) Código Artículo"),
      QStringLiteral("(3) Descripcion"), QStringLiteral("(4) Tipo de IVA (E,A,B,C)"), QStringLiteral("(5) Cantidad"),
      QStringLiteral("(6) Precio"), QStringLiteral("(7) Porcentaje IVA"), QStringLiteral("(8) Porcentaje DCTO"),
      QStringLiteral("(9) Fecha")},
     QStringLiteral("¿Desea cargar los detalles de la venta?"), QStringLiteral("¿Confirma eliminar los renglones de Ventas?"),
     10},
    {CargaConsola::PagosLotes, QStringLiteral("Pagos en Lotes"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) codigo cliente"),
      QStringLiteral("(3) nombre del cliente"), QStringLiteral("(4) fecha"), QStringLiteral("(5) monto"),
      QStringLiteral("(6) código banco"), QStringLiteral("(7) cuenta contable")},
     QStringLiteral("¿Desea cargar los detalles del pago?"), QString(), 8},
};

}  // namespace

namespace carga_interna {

const QString& campo(CargaConsola tipo, int i)
{
    return definicion_carga(tipo).campos.at(i);
}

}  // namespace carga_interna

const DefinicionCarga& definicion_carga(CargaConsola tipo)
{
    for (const DefinicionCarga& d : kCargas)
        if (d.tipo == tipo)
            return d;
    return kCargas[0];
}

QString texto_campos_carga(const DefinicionCarga& d)
{
    QString t = kTitulo + QStringLiteral("\r\n");
    for (const QString& c : d.campos)
        t += c + QStringLiteral("\r\n");
    return t;
}

QList<QDate> fechas_cuotas_depreciacion(const QDate& inicio, int cuotas, const QString& periodo)
{
    const QString p = periodo.trimmed().toLower();
    if (p != QLatin1String("m") && p != QLatin1String("w") && p != QLatin1String("ww") && p != QLatin1String("y"))
        throw ErrorCampo{QStringLiteral("(4) DEPRECIACION debe ser m, w, ww o y (\"%1\")").arg(periodo)};
    QList<QDate> r;
    QDate d = inicio;
    for (int i = 0; i < cuotas; ++i) {
        if (i > 0) {
            if (p == QLatin1String("m"))
                d = d.addMonths(1);
            else if (p == QLatin1String("w"))
                d = d.addDays(7);
            else if (p == QLatin1String("ww"))
                d = d.addDays(14);
            else
                d = d.addYears(1);
        }
        r.append(d);
    }
    return r;
}

ResultadoCarga cargar_archivo_consola(CargaConsola tipo, const QString& ruta, bool con_titulo, bool borrar_antes,
                                      const AvisoCarga& aviso)
{
    const DefinicionCarga& def = definicion_carga(tipo);
    Conexion& c = conexion();
    limites_carga().clear();
    ResultadoCarga r;
    const ArchivoImportacion archivo = leer_archivo_importacion(ruta, con_titulo);
    if (!archivo.correcto) {
        r.mensaje = archivo.error;
        return r;
    }
    r.lineas_pasadas = archivo.lineas_titulo;
    if (!archivo.aviso_codificacion().isEmpty())
        r.avisos << archivo.aviso_codificacion();
    try {
        // A load that ends refused leaves nothing: its transaction is undone.
        struct SinConfirmar {};
        const ResultadoCarga inicial = r;
        try {
            unidad_de_trabajo(c, [&] {
                r = inicial;
                CargaLineasVenta lineas_venta;
                CargaEncabezadosVenta encabezados_venta;
                CargaPagos pagos;
                if (tipo == CargaConsola::PagosLotes) {
                    // the invoices the payments name are held before anything is read, so that
                    // each payment's check sees what other workstations collected on them
                    std::vector<DocumentoSaldo> pagados;
                    for (const LineaImportacion& l : archivo.lineas) {
                        bool ok = false;
                        const int numero = l.campo(1).trimmed().toInt(&ok);
                        if (ok && !l.campo(0).trimmed().isEmpty())
                            pagados.push_back(documento_venta(l.campo(0).trimmed(), numero));
                    }
                    bloquear_documentos(c, pagados);
                }
                // a file without data lines loads nothing: the deletion asked for is not run either
                if (borrar_antes && !archivo.lineas.isEmpty()) {
                    if (tipo == CargaConsola::Menu) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM menu"));
                    } else if (tipo == CargaConsola::ActivoFijo) {
                        // The instalments go with their assets (the schema's key cascades the same way).
                        c.ejecutar(QStringLiteral("DELETE FROM activo_fijo_dep"));
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM activo_fijo"));
                    } else if (tipo == CargaConsola::EncComponente) {
                        // The lines go with their bills (the schema's key cascades the same way).
                        c.ejecutar(QStringLiteral("DELETE FROM rencomponente"));
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM enccomponente"));
                    } else if (tipo == CargaConsola::RenComponente) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM rencomponente"));
                    } else if (tipo == CargaConsola::EncCompra) {
                        // The lines go with their headers (the schema's key cascades the same way).
                        c.ejecutar(QStringLiteral("DELETE FROM rencompra"));
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM enccompra"));
                    } else if (tipo == CargaConsola::RenCompra) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM rencompra"));
                    } else if (tipo == CargaConsola::EncVenta) {
                        // The lines go with their headers (the schema's key cascades the same way).
                        c.ejecutar(QStringLiteral("DELETE FROM renventa"));
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM encventa"));
                    } else if (tipo == CargaConsola::RenVenta) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM renventa"));
                    } else if (tipo == CargaConsola::RetencionIva) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM ret_iva"));
                    } else if (tipo == CargaConsola::RetencionIslr) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM ret_islr"));
                    }
                }
                if (tipo == CargaConsola::PagosLotes)
                    pagos.leer(c, archivo.lineas);
                else if (tipo == CargaConsola::EncVenta)
                    encabezados_venta.leer(c, archivo.lineas);
                else if (tipo == CargaConsola::RenVenta)
                    lineas_venta.leer(c, archivo.lineas);
                for (const LineaImportacion& l : archivo.lineas) {
                    bool con_campos = false;
                    try {
                        l.exigir_campos(def.campos_minimos);
                        con_campos = true;
                        Efecto e = Efecto::Pasada;
                        switch (tipo) {
                        case CargaConsola::CostoArticulo: e = costo_articulo(c, l, r, aviso); break;
                        case CargaConsola::Menu: e = menu(c, l, r, aviso); break;
                        case CargaConsola::AnticipoLotes: e = anticipo(c, l, r, aviso); break;
                        case CargaConsola::ActivoFijo: e = activo_fijo(c, l, r, aviso); break;
                        case CargaConsola::RetencionIva:
                        case CargaConsola::RetencionIslr: e = retencion(c, l, r, aviso, tipo); break;
                        case CargaConsola::PagosLotes: e = pago(c, l, r, aviso, pagos); break;
                        case CargaConsola::EncCompra: e = enc_compra(c, l, r, aviso); break;
                        case CargaConsola::RenCompra: e = ren_compra(c, l, r, aviso); break;
                        case CargaConsola::EncComponente: e = enc_componente(c, l, r, aviso); break;
                        case CargaConsola::RenComponente: e = ren_componente(c, l, r, aviso); break;
                        case CargaConsola::EncVenta: e = enc_venta(c, l, r, aviso, encabezados_venta); break;
                        case CargaConsola::RenVenta: e = ren_venta(c, l, r, aviso, lineas_venta); break;
                        }
                        if (e == Efecto::Aplicada)
                            ++r.lineas_aplicadas;
                        else
                            ++r.lineas_pasadas;
                    } catch (const ErrorLinea& e) {
                        // a value the table cannot store is refused by the database: passed over
                        // there, as a refused statement
                        if (con_campos && pasa_valores_rechazados(tipo)) {
                            ++r.lineas_pasadas;
                            continue;
                        }
                        r.rechazadas.append({e.linea, e.mensaje});
                    } catch (const ErrorCampo& e) {
                        r.rechazadas.append({l.numero(), e.mensaje});
                    } catch (const ErrorBD& e) {
                        // a lost connection ends the load; a lock conflict runs it again from the start
                        if (e.conexion_perdida() || e.conflicto())
                            throw;
                        // a menu code the catalogue holds already (repeated in the file, or kept from
                        // the menu there) keeps its first row, and the load goes on
                        if (tipo == CargaConsola::Menu && es_clave_duplicada(e)) {
                            ++r.lineas_pasadas;
                            continue;
                        }
                        // the loads of lines and of withholding concepts pass over a statement the
                        // database refuses and go on with the next line
                        if (pasa_rechazos(tipo)) {
                            ++r.lineas_pasadas;
                            continue;
                        }
                        r.rechazadas.append({l.numero(), e.mensaje()});
                    }
                }
                // the rows kept to be written together; a failure among them names its line
                pagos.escribir(c, r);
                encabezados_venta.escribir(c, r);
                lineas_venta.escribir(c, r);
                std::stable_sort(r.rechazadas.begin(), r.rechazadas.end(),
                                 [](const LineaRechazada& a, const LineaRechazada& b) { return a.numero < b.numero; });
                if (!r.rechazadas.isEmpty()) {
                    r.estado = ResultadoCarga::Estado::Rechazada;
                    throw SinConfirmar{};
                }
                // Each document's totals come from its lines, at the date of its last line: the
                // documents of each date together.
                QMap<QDate, QList<QPair<QString, qlonglong>>> por_fecha;
                for (auto d = lineas_venta.documentos.cbegin(); d != lineas_venta.documentos.cend(); ++d) {
                    if (aviso)
                        aviso(d.key().first + u' ' + QString::number(d.key().second));
                    por_fecha[d.value()] << QPair<QString, qlonglong>(d.key().first, d.key().second);
                }
                for (auto f = por_fecha.cbegin(); f != por_fecha.cend(); ++f)
                    recalcular_totales_ventas_guardadas(f.value(), f.key(), [&](const QPair<QString, qlonglong>& d) {
                        return lineas_venta.escritas_de(d);
                    });
            });
        } catch (const SinConfirmar&) {
            return r;
        }
        r.estado = ResultadoCarga::Estado::Aplicada;
        // (the costs written into every line of the articles touched their months' balances)
        if (tipo == CargaConsola::CostoArticulo) completar_saldos_inventario();
    } catch (const ErrorBD& e) {
        r.estado = ResultadoCarga::Estado::Fallida;
        r.mensaje = e.mensaje();
    }
    return r;
}

int copiar_componentes_p(const AvisoCarga& aviso)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        struct Destino {
            int id;
            QString articulo;
            int lote;
        };
        QList<Destino> destinos;
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT enc_id, enc_art, enc_lote FROM enccomponente WHERE enc_art NOT LIKE 'P-%' "
                                   "ORDER BY enc_id"));
        for (; !rs.eof(); rs.siguiente())
            destinos.append({rs.entero(QStringLiteral("enc_id")), rs.texto(QStringLiteral("enc_art")),
                             rs.entero(QStringLiteral("enc_lote"))});
        rs.cerrar();
        int copiadas = 0;
        for (const Destino& d : destinos) {
            if (aviso)
                aviso(d.articulo);
            QString gemelo = d.articulo;
            gemelo.remove(u'.');
            // each line read shows its source bill's code as it is copied
            Recordset lineas;
            lineas.abrir(c,
                         QStringLiteral("SELECT e.enc_art, r.ren_art, r.ren_des, r.ren_uni, r.ren_cant FROM enccomponente e "
                                        "INNER JOIN rencomponente r ON r.ren_com = e.enc_id WHERE e.enc_art = ? AND e.enc_lote = ? "
                                        "ORDER BY r.ren_id"),
                         {QStringLiteral("P-") + gemelo, d.lote});
            for (; !lineas.eof(); lineas.siguiente()) {
                if (aviso)
                    aviso(lineas.texto(QStringLiteral("enc_art")));
                copiadas += c.ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) "
                                                      "VALUES (?, ?, ?, ?, ?)"),
                                       {d.id, lineas.campo(QStringLiteral("ren_art")), lineas.campo(QStringLiteral("ren_des")),
                                        lineas.campo(QStringLiteral("ren_uni")), lineas.campo(QStringLiteral("ren_cant"))});
            }
        }
        return copiadas;
    });
}

QString texto_resultado_carga(const DefinicionCarga& d, const ResultadoCarga& r)
{
    Q_UNUSED(d);
    QString t;
    switch (r.estado) {
    case ResultadoCarga::Estado::Aplicada:
        t = QStringLiteral("Proceso Realizado con Éxito!!");
        break;
    case ResultadoCarga::Estado::Rechazada: {
        t = QStringLiteral("No se cargó nada: el archivo tiene %1 línea(s) rechazada(s).").arg(r.rechazadas.size());
        const int mostrar = std::min<int>(r.rechazadas.size(), 30);
        for (int i = 0; i < mostrar; ++i)
            t += QStringLiteral("\r\nLínea %1: %2").arg(r.rechazadas[i].numero).arg(r.rechazadas[i].motivo);
        if (r.rechazadas.size() > mostrar)
            t += QStringLiteral("\r\n... y %1 más").arg(r.rechazadas.size() - mostrar);
        break;
    }
    case ResultadoCarga::Estado::Fallida:
        t = QStringLiteral("No se cargó nada: ") + r.mensaje;
        break;
    }
    return t;
}

}  // namespace morvel
