#include "inventory/movimientos.h"
#include "inventory/movimientos_internos.h"

#include "core/db/columnas.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace morvel {

using namespace movimientos_internos;

namespace movimientos_internos {

RegistroLogistica& registro_logistica() {
    static RegistroLogistica r;
    return r;
}

}  // namespace movimientos_internos

namespace {

bool dado(const QVariant& v) { return !v.isNull() && v.isValid() && !a_texto(v).trimmed().isEmpty(); }

// An optional value: NULL when null or blank, else the value (numeric texts as numbers).
QVariant opcional(const QVariant& v, bool numero = false) {
    if (!dado(v)) return QVariant();
    if (numero && v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qlonglong n = v.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
    }
    return v;
}

QVariant opcional_entero(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QVariant();
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return QVariant();
    return opcional(v, true);
}

QVariant fecha_o_nulo(const QVariant& v) {
    if (!dado(v)) return QVariant();
    const QDate d = a_fecha(v);
    return d.isValid() ? QVariant(d) : QVariant();
}

// Address and phones of the movement's party: the worker, then the supplier, then the client,
// each one given replacing the one before.
void direccion_tercero(const EncabezadoMovimiento& e, QString& dir, QString& tel) {
    dir.clear();
    tel.clear();
    auto leer = [&](const QString& sql, const QVariantList& v, const char* c_dir, const char* c_t1, const char* c_t2) {
        Recordset rs;
        rs.abrir(sql, v);
        if (rs.eof()) {
            dir.clear();
            tel.clear();
            return;
        }
        dir = rs.texto(QLatin1String(c_dir));
        tel = rs.texto(QLatin1String(c_t1)) + QStringLiteral(" / ") + rs.texto(QLatin1String(c_t2));
    };
    if (!e.mi_id_trab.isNull() && e.mi_id_trab.isValid()) {
        if (leer_opcion_empresa(QStringLiteral("dir_emp"))) {
            dir = QStringLiteral("N/A");
            tel = QStringLiteral("N/A / N/A");
        } else {
            leer(QStringLiteral("SELECT direccion, telefono_1, telefono_2 FROM trabajador WHERE id_trabajador = ?"), {e.mi_id_trab},
                 "direccion", "telefono_1", "telefono_2");
        }
    }
    if (dado(e.mi_cod_prov))
        leer(QStringLiteral("SELECT direccion, tel1, tel2 FROM proveedor WHERE codprov = ?"), {e.mi_cod_prov}, "direccion", "tel1",
             "tel2");
    if (dado(e.mi_cod_cliente))
        leer(QStringLiteral("SELECT direccion, tel1, tel2 FROM clientes WHERE tipo = ? AND codigo = ?"),
             {a_texto(e.mi_id_tipo), e.mi_cod_cliente}, "direccion", "tel1", "tel2");
}

int centro_costo_por_descripcion(const QString& base, const QString& descripcion) {
    if (descripcion.trimmed().isEmpty()) return 0;
    Recordset rs;
    rs.abrir(sesion().primera_fila(QStringLiteral("cc_id FROM %1 WHERE descripcion = ? ORDER BY cc_id")
                                       .arg(tabla_base(base, QStringLiteral("centro_costo")))),
             {descripcion});
    return rs.eof() ? 0 : rs.entero(QStringLiteral("cc_id"));
}

bool tipo_doc_no_venta(const QString& base, const QString& tipo) {
    if (base.isEmpty()) return es_tipo_doc_no_venta(tipo);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT td_tipo FROM %1 WHERE td_tipo = ? AND td_venta = 0").arg(tabla_base(base, QStringLiteral("tipo_doc"))),
             {tipo});
    return !rs.eof();
}

void escribir_encabezado(const EncabezadoMovimiento& e);

QVariant nulo_si_cero(int v) { return v == 0 ? QVariant() : QVariant(v); }

int escribir_renglon(const QString& base, const RenglonMovimiento& r) {
    Conexion& c = conexion();
    const Traspaso& tr = traspaso();
    const int mov = tr.movimiento_inventario_id;
    const int alm = tr.almacen_actual;
    const int signo = tr.movimiento_signo;
    const int tipo_mov = r.mid_tipo_mov != 0 ? r.mid_tipo_mov : signo;
    const bool corporativa = !base.isEmpty();
    // (written into another company of the group through the connection: its stock as the
    // group's figures count it)
    const bool otra_empresa = corporativa || c.en_otra_base();
    QString lote = r.mid_nro_lote;
    // (a new line reads its article's figures: on MariaDB its row is locked first)
    if (r.mid_id == 0 && !corporativa) bloquear_articulos({r.mid_cod_art});

    // A new line with its article's figures at hand waits to be written with the other waiting
    // lines (RenglonesJuntos); anything else first writes the lines waiting, as whatever reads
    // the article's movements must find them. On MariaDB a saved line rewritten inside a guard
    // that asked for it waits too (Pendientes::juntar_reescritas).
    Pendientes& pendientes = figuras_lote().pendientes;
    const bool reescritura_espera = r.mid_id != 0 && !corporativa && pendientes.juntos > 0 && pendientes.juntar_reescritas && c.es_mysql();
    // The whole stock of the article at a date (no branch filter; in the group's database, no
    // warehouse table), a failure reaching the caller. (A rewrite that waits takes nothing of
    // them: another rewrite of the article waiting stays where it is.)
    FigurasArticulo* figuras = otra_empresa ? nullptr : figuras_de(r.mid_cod_art, !reescritura_espera);
    const bool juntar = figuras && pendientes.juntos > 0 && r.mid_id == 0;
    // A line rewritten while lines wait leaves its article's stock to be summed with them; it
    // first writes those of its own article.
    const bool reescrita = r.mid_id != 0 && pendientes.juntos > 0 && !corporativa;
    if (reescrita)
        escribir_juntos_de(r.mid_cod_art, true);
    else if (!juntar)
        escribir_juntos();
    auto existencia = [&](const QDate& fecha) {
        if (figuras) {
            auto it = figuras->existencias.find(fecha);
            if (it != figuras->existencias.end()) return it->second;
            // The lines of a batch fall on many days, and the stock today is asked after every
            // line: the article's days up to the later of the two are read once.
            if (!figuras->diario_leido && fecha.isValid()) {
                escribir_movimientos_de(r.mid_cod_art);
                // (a batch's dates may run some days past today: a year more is read at once)
                const QDate hasta = std::max(fecha, hoy()).addYears(1);
                // (days set aside: those changed since read again)
                if (!figuras->terminos && figuras->dias_guardados && !releer_dias_guardados({figuras}, hasta)) {
                    figuras->dias_guardados.reset();
                    figuras->dias_por_releer.clear();
                }
                const bool releidos = figuras->diario_leido;
                figuras->diario_leido = true;
                if (figuras->terminos) dias_de_terminos({figuras}, hasta);
                if (!figuras->terminos && !releidos) {
                    if (std::optional<std::map<QDate, double>> d = existencias_totales_por_dia(r.mid_cod_art, hasta)) {
                        figuras->diario = std::move(*d);
                        figuras->diario_hasta = hasta;
                        figuras->dias_cambiados.clear();
                    }
                }
            }
            if (fecha.isValid() && figuras->diario_hasta.isValid() && fecha <= figuras->diario_hasta) {
                double q = 0;
                for (auto i = figuras->diario.cbegin(); i != figuras->diario.cend() && i->first <= fecha; ++i) q += i->second;
                figuras->existencias.emplace(fecha, q);
                return q;
            }
        }
        escribir_movimientos_de(r.mid_cod_art);
        QVariantList v;
        const QString sql = consulta_existencia_total(r.mid_cod_art, fecha, v, base, otra_empresa);
        Recordset rs;
        rs.abrir(sql, v);
        const double q = rs.eof() ? 0.0 : a_doble(rs.campo(0));
        if (figuras) figuras->existencias.emplace(fecha, q);
        return q;
    };
    auto costo_anterior = [&](double existencia_previa) {
        if (figuras) {
            if (const std::optional<double> c = ultima_entrada(*figuras, r.fecha, mov)) return *c;
            if (sin_costo_que_reconstruir(*figuras, r.fecha)) return r.precio;
        }
        escribir_movimientos_de(r.mid_cod_art);
        return corporativa ? costo_promedio_anterior_corporativo(base, r.mid_cod_art, r.fecha, existencia_previa, r.precio, mov, false, 0)
                           : calcular_costo_promedio_anterior(r.mid_cod_art, r.fecha, existencia_previa, r.precio, mov, false, 0);
    };

    // (read once per description while a batch runs)
    int id_cc = 0;
    if (FigurasLote& f = figuras_lote(); f.activo && !corporativa) {
        auto i = f.centros_costo.constFind(r.descripcion_centro_costo);
        if (i == f.centros_costo.cend())
            i = f.centros_costo.insert(r.descripcion_centro_costo, centro_costo_por_descripcion(base, r.descripcion_centro_costo));
        id_cc = *i;
    } else {
        id_cc = centro_costo_por_descripcion(base, r.descripcion_centro_costo);
    }
    const QVariant cc = nulo_si_cero(id_cc);
    const int id_ubic = r.id_ubicacion > 0 ? r.id_ubicacion : ubicacion_por_descripcion(r.descripcion_ubicacion, alm, base);
    if (r.exigir_ubicacion && id_ubic == 0) {
        QString almacen = base.isEmpty() ? buscar_descripcion_almacen(alm) : QString();
        if (almacen.isEmpty()) almacen = QString::number(alm);  // (another company's, or one gone: by its number)
        throw RechazoInventario(
            r.descripcion_ubicacion.trimmed().isEmpty()
                ? QStringLiteral("El artículo %1 no tiene ubicación en el almacén %2; no se puede inventariar").arg(r.mid_cod_art, almacen)
                : QStringLiteral("La ubicación %1 no pertenece al almacén %2; el artículo %3 no se puede inventariar")
                      .arg(r.descripcion_ubicacion, almacen, r.mid_cod_art));
    }
    const QVariant ubic = nulo_si_cero(id_ubic);
    const QString articulos = tabla_base(base, QStringLiteral("articulos"));
    const QString detalle = tabla_base(base, QStringLiteral("det_mov_inv"));
    const QVariant vcto = fecha_o_nulo(r.mid_fecha_vcto);
    const QVariant presentacion = opcional_entero(r.mid_cod_pre);
    // (the quantity, price and average as their five-decimal columns hold them, on both back ends:
    // what is kept for the batch and what later averages are made from is what is stored)
    const double cantidad = como_columna(std::fabs(r.cantidad), 5);
    lote = texto_sql(lote.trimmed());

    int id = r.mid_id;
    std::optional<double> costo_nuevo;  // the article's new average, stored with its stock
    if (id == 0) {
        double precio_linea = r.precio;
        double promedio = 0;
        if (signo == 1) {
            const double s = existencia(r.fecha);
            const double anterior = costo_anterior(s);
            const double entrada = r.usar_costo_anterior ? anterior : r.precio;
            precio_linea = entrada;
            if (cantidad == 0) {
                // A zero quantity brings no goods: the average stays as it was.
                promedio = anterior;
            } else {
                promedio = promedio_movil(anterior, s, cantidad, entrada);
                costo_nuevo = promedio;
            }
        } else {
            double anterior = 0;
            if (r.usar_costo_anterior) {
                // (read once per type while a batch runs)
                bool no_venta = false;
                if (FigurasLote& f = figuras_lote(); f.activo && !corporativa) {
                    auto i = f.tipos_no_venta.constFind(r.tipo_doc);
                    if (i == f.tipos_no_venta.cend()) i = f.tipos_no_venta.insert(r.tipo_doc, tipo_doc_no_venta(base, r.tipo_doc));
                    no_venta = *i;
                } else {
                    no_venta = tipo_doc_no_venta(base, r.tipo_doc);
                }
                if (no_venta) anterior = costo_anterior(0);
            }
            promedio = anterior;
            if (promedio == 0) {
                if (juntar && figuras->costo_juntos == pendientes.numero && !pendientes.plegados_con_costo.contains(codigo_plegado(r.mid_cod_art))) {
                    // (read for the lines together, and no line changed it since)
                    promedio = figuras->costo_guardado;
                } else if (r.promedio_articulo && !figuras_lote().activo && !corporativa) {
                    promedio = *r.promedio_articulo;
                } else {
                    escribir_juntos_de(r.mid_cod_art);
                    promedio = corporativa ? costo_promedio_articulo_corporativo(base, r.mid_cod_art) : costo_promedio_articulo(r.mid_cod_art);
                }
            }
            precio_linea = r.usar_costo_anterior ? anterior : r.precio;
        }
        precio_linea = como_columna(precio_linea, 5);
        promedio = como_columna(promedio, 5);
        if (costo_nuevo) costo_nuevo = promedio;
        if (!(precio_linea == 0)) escrita_con_precio(r.mid_cod_art);
        QString columnas = kColumnasLinea;
        QVariantList v{mov, alm, r.mid_cod_art, texto_sql(r.mid_desc_art), cc, cantidad, precio_linea, ubic, promedio, lote,
                       vcto, r.mid_alerta, presentacion, r.mid_cant_pre, r.mid_producido, r.mid_porc_vta, r.mid_precio_vta,
                       r.mid_ajuste, r.mid_existencia, r.mid_sol, r.mid_merma, r.mid_id_obr, r.mid_porc, tipo_mov};
        if (!corporativa) {
            columnas += QStringLiteral(", mid_uuid");
            v << texto_sql(r.mid_uuid);
        }
        if (juntar) {
            pendientes.lineas.push_back(std::move(v));
            pendientes.plegados.insert(codigo_plegado(r.mid_cod_art));
            id = ++figuras_lote().provisional;
        } else {
            c.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(detalle, columnas, marcas(v.size())), v);
            id = static_cast<int>(c.ultimo_id());
        }
        if (figuras) {
            // The line counts in the stock when its header is confirmed and it names a location
            // (the warehouse was checked when the header was written).
            bool cuenta = false;
            if (id_ubic > 0 && tipo_mov == signo) {
                // a header written in the run is known; another one is read
                std::optional<std::pair<int, QDate>> cabecera;
                const auto escrita = figuras_lote().cabeceras_escritas.find({mov, alm, signo});
                if (escrita != figuras_lote().cabeceras_escritas.end()) {
                    cabecera.emplace(escrita->second.mi_confirmado, escrita->second.mi_fecha);
                } else {
                    escribir_cabeceras_juntas();
                    Recordset rs;
                    rs.abrir(QStringLiteral("SELECT mi_confirmado, mi_fecha FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ? AND mi_tipo_mov = ?"),
                             {mov, alm, signo});
                    if (!rs.eof()) cabecera.emplace(rs.entero(QStringLiteral("mi_confirmado")), a_fecha(rs.campo(QStringLiteral("mi_fecha"))));
                }
                cuenta = cabecera && cabecera->first == sesion().dialecto_verdadero && cabecera->second == r.fecha;
                if (cabecera && cabecera->second != r.fecha) {
                    // A line dated apart from its header: the figures are read again.
                    soltar_figuras(r.mid_cod_art);
                    figuras = nullptr;
                }
            }
            if (figuras) {
                // (the counted line as the stock reads it back: its figure as a line read alone, a
                // zero without its sign)
                std::optional<FigurasArticulo::Termino> termino;
                if (cuenta && figuras->terminos)
                    termino = FigurasArticulo::Termino{id, {mov, alm, tipo_mov}, {ubic, cantidad, precio_linea, promedio}, signo * cantidad + 0.0};
                sumar_al_lote(figuras, r.fecha, signo * cantidad, cuenta, cantidad > 0 && precio_linea > 0 && tipo_mov > 0 && signo == 1, id,
                              mov, promedio, termino);
            }
        }
    } else {
        // A line rewritten: what was kept of the article is read again, or, for a rewrite that
        // waits, brought in line with it when it is written (llevar_figuras_reescritas).
        escrita_con_precio(r.mid_cod_art);
        if (!reescrita) escribir_juntos();
        if (figuras && !reescritura_espera) soltar_figuras(r.mid_cod_art);
        figuras = nullptr;
        QVariantList v{mov, alm, r.mid_cod_art, texto_sql(r.mid_desc_art), cc, cantidad, r.mid_cant_pre, presentacion, como_columna(r.precio, 5),
                       r.mid_producido, ubic, lote, vcto, r.mid_alerta, r.mid_porc_vta, r.mid_precio_vta, r.mid_id_obr, r.mid_ajuste,
                       r.mid_existencia, r.mid_porc, r.mid_merma, id};
        if (reescritura_espera) {
            // (a line rewritten twice: the first values are written before the second wait)
            if (pendientes.ids_reescritos.contains(id)) escribir_juntos();
            pendientes.ids_reescritos.insert(id);
            if (!r.cabecera_igual) pendientes.reescritas_que_suman.insert(id);
            pendientes.reescritas.push_back(std::move(v));
            // (the figures kept under this spelling wait for it; any others are read again)
            FigurasLote& f = figuras_lote();
            const QString k = clave_figuras(r.mid_cod_art);
            const auto kept = k.isNull() ? f.articulos.end() : f.articulos.find(k);
            if (kept != f.articulos.end() && kept->second.codigo == r.mid_cod_art)
                kept->second.reescritura_pendiente = true;
            else
                soltar_figuras(r.mid_cod_art);
        } else {
            // (the stored line first: one that already holds its values is left as it is, and
            // only a change of where or how much it counts moves its articles' stock)
            const QHash<int, QVariantList> guardada = lineas_guardadas(c, detalle, {id});
            const CambioLinea cambio = cambio_linea(guardada.isEmpty() ? nullptr : &*guardada.cbegin(), v);
            if (cambio.linea) c.ejecutar(reescritura(detalle), v);
            if (!cambio.existencia && r.cabecera_igual) return id;
            if (!cambio.articulo_previo.isEmpty()) {
                if (!corporativa) escrita_con_precio(cambio.articulo_previo);
                if (reescrita) {
                    // (summed with the others; the line's own article after it)
                    sumar_una_vez(pendientes.sumas, cambio.articulo_previo, hoy());
                    pendientes.plegados.insert(codigo_plegado(cambio.articulo_previo));
                } else {
                    if (!corporativa) soltar_figuras(cambio.articulo_previo);
                    QVariantList w;
                    const QString suma = consulta_existencia_total(cambio.articulo_previo, hoy(), w, base, otra_empresa);
                    w << cambio.articulo_previo;
                    c.ejecutar(QStringLiteral("UPDATE %1 SET existencia = COALESCE((%2), 0) WHERE codigo = ?").arg(articulos, suma), w);
                }
            }
        }
    }
    // The stored stock, as of today, and a new average in one statement.
    if (costo_nuevo && pendientes.juntos > 0) pendientes.plegados_con_costo.insert(codigo_plegado(r.mid_cod_art));
    if (FigurasLote& f = figuras_lote(); costo_nuevo && f.activo && !corporativa && !c.es_sqlite()) f.promedios.insert(r.mid_cod_art, *costo_nuevo);
    const QString costo = costo_nuevo ? QStringLiteral("pro_costo = ?, ") : QString();
    QVariantList v;
    if (costo_nuevo) v << *costo_nuevo;
    if (figuras && juntar) {
        const double q = existencia(hoy());
        const QString clave = clave_figuras(r.mid_cod_art);
        auto i = pendientes.por_articulo.constFind(clave);
        if (i == pendientes.por_articulo.cend()) {
            // (another spelling of the article, whose figures waited past a read of movements,
            // is written first: the database may take both for one row, and its row then takes
            // the later figures, as when that read wrote them)
            if (pendientes.plegados_articulos.contains(codigo_plegado(r.mid_cod_art))) escribir_juntos();
            i = pendientes.por_articulo.insert(clave, pendientes.articulos.size());
            pendientes.articulos.push_back({});
        }
        ArticuloPendiente& a = pendientes.articulos[*i];
        a.codigo = r.mid_cod_art;
        a.existencia = q;
        if (costo_nuevo) a.costo = costo_nuevo;
        return 0;
    }
    if (figuras) {
        // (the stock kept for the run as its five-decimal column holds it, as escribir_articulos)
        v << como_columna(existencia(hoy()), 5) << r.mid_cod_art;
        c.ejecutar(QStringLiteral("UPDATE %1 SET %2existencia = ? WHERE codigo = ?").arg(articulos, costo), v);
        return id;
    }
    // (a line that waited reaches the sum; its id is not known)
    if (juntar) {
        escribir_juntos();
        id = 0;
    }
    if (reescrita && !costo_nuevo) {
        // (two codes the database may take for one article are summed one after the other)
        const QString k = codigo_plegado(r.mid_cod_art);
        bool otro = false;
        for (const auto& [codigo, dia] : pendientes.sumas)
            if (codigo != r.mid_cod_art && codigo_plegado(codigo) == k) otro = true;
        if (otro) escribir_juntos();
        sumar_una_vez(pendientes.sumas, r.mid_cod_art, hoy());
        pendientes.plegados.insert(k);
        return id;
    }
    // (left to the caller, which writes the stock of all its movement's lines at once)
    if (r.existencia_aparte && r.mid_id == 0 && !costo_nuevo && !corporativa) return id;
    const QString suma = consulta_existencia_total(r.mid_cod_art, hoy(), v, base, otra_empresa);
    v << r.mid_cod_art;
    c.ejecutar(QStringLiteral("UPDATE %1 SET %2existencia = COALESCE((%3), 0) WHERE codigo = ?").arg(articulos, costo, suma), v);
    return id;
}

}  // namespace

void fijar_registro_logistica(RegistroLogistica registro) { registro_logistica() = std::move(registro); }

RenglonesJuntos::RenglonesJuntos(bool con_ids, bool reescritas) {
    FigurasLote& f = figuras_lote();
    if (!f.activo || f.pendientes.juntos > 0) return;
    f.pendientes.vaciar();
    f.pendientes.juntos = 1;
    f.pendientes.con_ids = con_ids;
    f.pendientes.juntar_reescritas = reescritas;
    f.pendientes.ids.clear();
    static quint64 juntos = 0;
    f.pendientes.numero = ++juntos;
    f.pendientes.plegados_con_costo.clear();
    propio_ = true;
}

RenglonesJuntos::~RenglonesJuntos() {
    if (!propio_) return;
    Pendientes& p = figuras_lote().pendientes;
    p.juntos = 0;
    p.vaciar();
    p.con_ids = false;
    p.juntar_reescritas = false;
    p.ids.clear();
    p.numero = 0;
    p.plegados_con_costo.clear();
}

std::vector<int> RenglonesJuntos::escribir() {
    if (!propio_) return {};
    Pendientes& p = figuras_lote().pendientes;
    unidad_de_trabajo(conexion(), [] { escribir_juntos(); });
    std::vector<int> ids = std::move(p.ids);
    p.ids.clear();
    return ids;
}

void guardar_encabezado_movimiento(const EncabezadoMovimiento& e) {
    Traspaso& tr = traspaso();
    // A failure leaves the current movement as the caller set it (a retry then asks again for a
    // new number instead of updating a movement that was never written).
    const int id_antes = tr.movimiento_inventario_id;
    const int entrada_antes = tr.id_ultimo_movimiento_entrada;
    const int salida_antes = tr.id_ultimo_movimiento_salida;
    const QString accion_antes = tr.auditoria_accion;
    auto restaurar = [&] {
        tr.movimiento_inventario_id = id_antes;
        tr.id_ultimo_movimiento_entrada = entrada_antes;
        tr.id_ultimo_movimiento_salida = salida_antes;
        tr.auditoria_accion = accion_antes;
    };
    try {
        unidad_de_trabajo(conexion(), [&] {
            restaurar();
            escribir_encabezado(e);
        });
    } catch (...) {
        restaurar();
        throw;
    }
}

namespace {

void escribir_encabezado(const EncabezadoMovimiento& e) {
    Conexion& c = conexion();
    // (a save of lines one at a time run again after a lock conflict, whose header comes first)
    bloquear_disputados(c);
    Traspaso& tr = traspaso();
    const int alm = tr.almacen_actual;
    QString dir, tel;
    {
        // read once per party while a batch runs
        FigurasLote& f = figuras_lote();
        const auto valor = [](const QVariant& v) { return v.isNull() || !v.isValid() ? QStringLiteral("\x01") : a_texto(v); };
        const QString parte = valor(e.mi_id_trab) + QChar(0x1f) + valor(e.mi_cod_prov) + QChar(0x1f) + valor(e.mi_id_tipo) + QChar(0x1f) +
                              valor(e.mi_cod_cliente);
        const auto i = f.activo ? f.direcciones.constFind(parte) : f.direcciones.cend();
        if (e.direccion) {
            dir = e.direccion->first;
            tel = e.direccion->second;
        } else if (i != f.direcciones.cend()) {
            dir = i->first;
            tel = i->second;
        } else {
            direccion_tercero(e, dir, tel);
            if (f.activo) f.direcciones.insert(parte, {dir, tel});
        }
    }
    const QVariant tipo_doc = opcional(e.mi_tipo_doc);
    const QVariant nro_fv = opcional(e.mi_nro_fv, true);
    const QVariant nro_fc = opcional(e.mi_nro_fc);

    if (tr.movimiento_inventario_id == 0) {
        const int n = reservar_numero_movimiento(alm);
        tr.movimiento_inventario_id = n;
        if (tr.movimiento_signo == 1)
            tr.id_ultimo_movimiento_entrada = n;
        else
            tr.id_ultimo_movimiento_salida = n;
        tr.auditoria_accion = QStringLiteral("Registró");
        const auto chofer = [&](const QString& t) { return e.de_otra_empresa && t.isEmpty() ? QVariant() : QVariant(texto_sql(t)); };
        QVariantList v{n,
                    alm,
                    tr.movimiento_signo,
                    e.mi_fecha,
                    opcional_entero(e.mi_id_trab),
                    opcional(e.mi_id_tipo),
                    opcional(e.mi_cod_cliente),
                    opcional(e.mi_cod_prov),
                    tipo_doc,
                    nro_fv,
                    nro_fc,
                    texto_sql(e.mi_comentario),
                    opcional_entero(e.mi_id_rel),
                    opcional_entero(e.mi_cod_alm_rel),
                    e.mi_confirmado,
                    opcional_entero(e.mi_veh),
                    opcional_entero(e.mi_id_ent),
                    e.mi_prod,
                    e.mi_clas,
                    e.mi_nro_op,
                    e.mi_mov,
                    opcional_entero(e.mi_dpto),
                    opcional_entero(e.mi_tarea),
                    opcional_entero(e.mi_batch),
                    texto_sql(dir),
                    texto_sql(tel),
                    opcional_entero(e.mi_id_chofer),
                    texto_sql(e.mi_af),
                    opcional_entero(e.mi_gaf),
                    e.mi_devolucion,
                    e.mi_receta,
                    chofer(e.mi_ced_cho),
                    chofer(e.mi_nom_cho),
                    chofer(e.mi_pla_cho),
                    chofer(e.mi_veh_cho),
                    texto_sql(e.mi_uuid),
                    e.mi_der};
        const QString sql = QStringLiteral("INSERT INTO enc_mov_inv (%1) VALUES (%2)").arg(kColumnasEncabezado, marcas(v.size()));
        Pendientes& p = figuras_lote().pendientes;
        const bool esperar = e.esperar && figuras_lote().activo && p.juntos > 0 && c.es_mysql() && c.en_transaccion() &&
                             e.marca_estado.isEmpty() && !(e.enlazar_par && dado(e.mi_id_rel) && dado(e.mi_cod_alm_rel));
        if (esperar) {
            // (its values checked against their columns as its own statement would be)
            if (const QString m = revisar_sentencia(c, sql, v); !m.isEmpty()) throw ErrorBD(m, sql);
            p.cabeceras.push_back(std::move(v));
        } else {
            c.ejecutar(sql, v);
        }
        if (figuras_lote().activo) {
            figuras_lote().cabeceras_escritas[{n, alm, tr.movimiento_signo}] = CabeceraEscrita{n, alm, tr.movimiento_signo, e.mi_confirmado, e.mi_fecha};
            if (c.en_transaccion()) figuras_lote().ultimo_numero = FigurasLote::NumeroEscrito{&c, c.numero_transaccion(), n};
        }
    } else {
        // A movement rewritten may change its date or lines: what a batch kept is read again (but
        // the articles' stored averages as last read or written, which no header changes).
        QHash<QString, double> promedios = std::move(figuras_lote().promedios);
        LoteMovimientos::olvidar();
        figuras_lote().promedios = std::move(promedios);
        tr.auditoria_accion = QStringLiteral("Modificó");
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_fecha = ?, mi_id_trab = ?, mi_id_tipo = ?, mi_cod_cliente = ?, "
                                  "mi_cod_prov = ?, mi_tipo_doc = ?, mi_nro_fv = ?, mi_nro_fc = ?, mi_comentario = ?, mi_clas = ?, "
                                  "mi_dir = ?, mi_tel = ?, mi_mov = ?, mi_tarea = ?, mi_batch = ?, mi_dpto = ?, mi_veh = ?, "
                                  "mi_id_chofer = ?, mi_id_ent = ?, mi_id_rel = ?, mi_cod_alm_rel = ?, mi_af = ?, mi_gaf = ?, "
                                  "mi_devolucion = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                   {e.mi_fecha,
                    opcional_entero(e.mi_id_trab),
                    opcional(e.mi_id_tipo),
                    opcional(e.mi_cod_cliente),
                    opcional(e.mi_cod_prov),
                    tipo_doc,
                    nro_fv,
                    nro_fc,
                    texto_sql(e.mi_comentario),
                    e.mi_clas,
                    texto_sql(dir),
                    texto_sql(tel),
                    e.mi_mov,
                    opcional_entero(e.mi_tarea),
                    opcional_entero(e.mi_batch),
                    opcional_entero(e.mi_dpto),
                    opcional_entero(e.mi_veh),
                    opcional_entero(e.mi_id_chofer),
                    opcional_entero(e.mi_id_ent),
                    opcional_entero(e.mi_id_rel),
                    opcional_entero(e.mi_cod_alm_rel),
                    texto_sql(e.mi_af),
                    opcional_entero(e.mi_gaf),
                    e.mi_devolucion,
                    tr.movimiento_inventario_id,
                    alm});
    }
    const int n = tr.movimiento_inventario_id;
    if (registro_logistica() && !e.de_otra_empresa) registro_logistica()(n, alm, QString(), QString(), QStringLiteral("PENDIENTE"));
    if (!e.marca_estado.isEmpty())
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_status = ?, nro_asi = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                   {e.marca_estado, e.marca_estado, n, alm});
    const int rel = a_entero(e.mi_id_rel);
    const int alm_rel = a_entero(e.mi_cod_alm_rel);
    if (e.enlazar_par && dado(e.mi_id_rel) && dado(e.mi_cod_alm_rel) && rel > 0 && alm_rel > 0)
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_id_rel = ?, mi_cod_alm_rel = ? WHERE mi_id = ? AND mi_cod_alm = ?"),
                   {n, alm, rel, alm_rel});
}

}  // namespace

int guardar_renglon_movimiento(const RenglonMovimiento& r) {
    return unidad_de_trabajo(conexion(), [&] { return escribir_renglon({}, r); });
}

int guardar_renglon_movimiento_corporativo(const QString& base, const RenglonMovimiento& r) {
    return unidad_de_trabajo(conexion(), [&] { return escribir_renglon(base, r); });
}

}  // namespace morvel
