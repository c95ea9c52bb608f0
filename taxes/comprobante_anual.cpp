#include "taxes/comprobante_anual.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"

#include <QColor>
#include <QHash>
#include <QSet>

#include <cstring>
#include <optional>

namespace morvel {

struct ComprobantesArc::Modelo {
    int primera = 0;                        // its first row (its texts are shared by the same texts of the next ones)
    std::vector<std::vector<int>> estilos;  // by row: the style of each cell (its index in the sheet's table)
    std::vector<Rango> uniones;             // the spans, its first row counted as row 1, in the sheet's order
};

namespace {

const QColor kFondoTitulo(227, 227, 227);

// The sheet as the blocks of a statement write it. With `modelo` (the first statement written,
// ComprobantesArc) the styles and spans are not worked out: each row appended takes the styles of
// its row there at once, the values of each row are written through one writer of the row (a text
// the same as the model's in its cell kept once for both), and the spans are those of the model
// moved down, given at once when the statement ends (finalizar). A row appended as fixed (one that
// holds the same in every statement of an agent and a year) is then a copy of its row there, and
// what is written to it is left out.
class Lienzo {
public:
    using Modelo = ComprobantesArc::Modelo;
    explicit Lienzo(Hoja& h, const Modelo* modelo = nullptr) : h_(h), modelo_(modelo), primera_(h.filas() + 1) {
        if (modelo_) copiadas_.assign(modelo_->estilos.size(), false);
    }
    ~Lienzo() { soltar_fila(); }
    int filas() const { return h_.filas(); }
    int columnas() const { return h_.columnas(); }
    void set_columnas(int n) {
        soltar_fila();
        h_.set_columnas(n);
    }
    void set_separadores(QChar decimal, QChar miles) {
        soltar_fila();
        h_.set_separadores(decimal, miles);
    }
    void escribir_texto(int columna, int fila, const QString& texto) {
        if (!modelo_) return h_.escribir_texto(columna, fila, texto);
        if (!copiada(fila)) escritor(fila).texto(columna, texto);
    }
    void escribir_numero(int columna, int fila, double valor) {
        if (!modelo_) return h_.escribir_numero(columna, fila, valor);
        if (!copiada(fila)) escritor(fila).numero(columna, valor);
    }
    void unir(int columna, int fila, int columnas, int filas) {
        if (!modelo_) h_.unir(columna, fila, columnas, filas);
    }
    void agregar_salto_pagina(int fila) {
        soltar_fila();
        h_.agregar_salto_pagina(fila);
    }
    template <class F> void modificar_estilo(int columna, int fila, const void* etiqueta, quint64 variante, F&& f) {
        if (!modelo_) h_.modificar_estilo(columna, fila, etiqueta, variante, std::forward<F>(f));
    }
    void set_bordes(const Rango& r, EstiloBorde b, bool rejilla) {
        if (!modelo_) h_.set_bordes(r, b, rejilla);
    }
    // One more row, with its styles when they are given; `fija`: one that holds the same in
    // every statement of the agent and year, copied when there is a model.
    void agregar_fila(bool fija) {
        soltar_fila();
        agregar_fila_hoja(h_);
        const size_t i = size_t(h_.filas() - primera_);
        if (!modelo_ || i >= modelo_->estilos.size()) return;
        if (fija) {
            h_.copiar_fila(modelo_->primera + int(i), h_.filas());
            copiadas_[i] = true;
            return;
        }
        const std::vector<int>& fila = modelo_->estilos[i];
        h_.set_indices_estilo_fila(h_.filas(), fila.data(), int(fila.size()));
    }
    // The model's spans, moved to this statement's rows.
    void finalizar() {
        soltar_fila();
        if (modelo_) h_.unir_varios(modelo_->uniones, primera_ - 1);
    }

private:
    Hoja::EscritorFila& escritor(int fila) {
        if (!fila_ || fila_escrita_ != fila) {
            fila_.reset();
            fila_.emplace(h_, fila, 0, modelo_->primera + (fila - primera_));
            fila_escrita_ = fila;
        }
        return *fila_;
    }
    void soltar_fila() { fila_.reset(); }
    bool copiada(int fila) const {
        const size_t i = size_t(fila - primera_);
        return fila >= primera_ && i < copiadas_.size() && copiadas_[i];
    }
    Hoja& h_;
    const Modelo* modelo_;
    int primera_;
    std::optional<Hoja::EscritorFila> fila_;  // the row being written (with a model)
    int fila_escrita_ = 0;
    std::vector<bool> copiadas_;  // by row from the first: copied from the model
};

// Appends `n` rows and returns the first of them; `fijas`: rows that hold the same in every
// statement of the agent and year (what is written to them depends on nothing else).
int agregar_filas(Lienzo& h, int n, bool fijas = false) {
    const int primera = h.filas() + 1;
    for (int i = 0; i < n; ++i) h.agregar_fila(fijas);
    return primera;
}

// A cell spanning `columnas` × `filas`, optionally centred and on the titles' background.
void celda(Lienzo& h, int columna, int fila, const QString& texto, int columnas = 1, int filas = 1, bool centrada = false,
           bool titulo = false) {
    h.escribir_texto(columna, fila, texto);
    static const char etiqueta = 0;  // each style's centred or title form worked out once
    if (centrada || titulo)
        h.modificar_estilo(columna, fila, &etiqueta, quint64(centrada) | quint64(titulo) << 1, [&](EstiloCelda& e) {
            if (centrada) {
                e.alineacion_h = AlineacionH::Centro;
                e.alineacion_v = AlineacionV::Centro;
            }
            if (titulo) e.color_fondo = kFondoTitulo;
        });
    if (columnas > 1 || filas > 1) h.unir(columna, fila, columnas, filas);
}

void todos_lados(Lienzo& h, int c1, int f1, int c2, int f2) { h.set_bordes(Rango{c1, f1, c2, f2}, EstiloBorde::Fino, true); }
void contorno(Lienzo& h, int c1, int f1, int c2, int f2) { h.set_bordes(Rango{c1, f1, c2, f2}, EstiloBorde::Fino, false); }

QChar letra_agente(const QString& rif) { return rif.isEmpty() ? QChar() : rif.at(0); }
bool agente_natural(const QString& rif) {
    const QChar l = letra_agente(rif);
    return l == QLatin1Char('V') || l == QLatin1Char('E');
}
bool agente_juridico(const QString& rif) { return letra_agente(rif) == QLatin1Char('J'); }

}  // namespace

namespace {

// Adds a withholding to a month's figures and its rate to the rate list: the first rate met, then
// each rate that differs from the row before it and is not listed yet.
struct AcumuladorMes {
    CifrasMesArc cifras;
    QStringList tasas;
    QString anterior;
    bool vacio = true;
    void agregar(double base, double porc, double stndo, const QString& mascara) {
        agregar_tasa(base, porc, stndo, formatear_numero(porc, mascara));
    }
    // `tasa`: the rate as the mask shows it
    void agregar_tasa(double base, double porc, double stndo, const QString& tasa) {
        cifras.remuneracion += base;
        cifras.impuesto += base * porc / 100 - stndo;
        if (vacio || (tasa != anterior && !tasas.contains(tasa))) tasas << tasa;
        anterior = tasa;
        vacio = false;
    }
    CifrasMesArc resultado() const {
        CifrasMesArc r = cifras;
        r.porcentajes = vacio ? QStringLiteral("0,00") : tasas.join(QStringLiteral(" , "));
        return r;
    }
};

// The withholdings of one concept dated in [desde, hasta), by supplier, date and number. With
// `como_texto` the date and the figures come as the server's text, which gives the same values
// and spares the driver's conversion of each (MariaDB).
QString consulta_retenciones_proveedor(const QString& sufijo, bool un_proveedor, bool como_texto = false) {
    const auto columna = [&](const char* expresion, const char* nombre) {
        return columna_leida(QLatin1String(expresion) + sufijo, QLatin1String(nombre), como_texto);
    };
    return QStringLiteral("SELECT codprov, %3, %4, %5, %6 FROM enccompra WHERE %2fecha_islr%1 >= ? AND fecha_islr%1 < ? "
                          "AND porc_ret_islr%1 > 0 AND (status IS NULL OR status <> 'ANULADO') ORDER BY codprov, fecha_islr%1, numero")
        .arg(sufijo, un_proveedor ? QStringLiteral("codprov = ? AND ") : QString(), columna("fecha_islr", "fecha"),
             columna("total_islr", "base"), columna("porc_ret_islr", "porc"), columna("ret_stndo", "stndo"));
}

// The supplier of a purchase document's code, as the database matches the code bound to the
// month's read (without regard to letter case): a code that is exactly a supplier's is that
// supplier's; another one (typed in other letters) is asked once; one of no supplier stays itself.
class ProveedorDelCodigo {
public:
    explicit ProveedorDelCodigo(Conexion& c) : c_(c) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codprov FROM proveedor"));
        for (; !rs.eof(); rs.siguiente()) exactos_.insert(a_texto(rs.campo(0)));
    }
    QString operator()(const QString& codigo) {
        if (exactos_.contains(codigo)) return codigo;
        auto it = otros_.constFind(codigo);
        if (it == otros_.cend()) {
            Recordset rs;
            rs.abrir(c_, QStringLiteral("SELECT codprov FROM proveedor WHERE codprov = ?"), {codigo});
            it = otros_.insert(codigo, rs.eof() ? codigo : a_texto(rs.campo(0)));
        }
        return *it;
    }

private:
    Conexion& c_;
    QSet<QString> exactos_;
    QHash<QString, QString> otros_;
};

}  // namespace

CifrasMesArc calcular_retencion_mes_proveedor(Conexion& c, const QString& codprov, int mes, int anio, const QString& mascara) {
    AcumuladorMes a;
    const QDate desde(anio, mes, 1);
    for (const QString sufijo : {QString(), QStringLiteral("2")}) {
        Recordset rs;
        rs.abrir(c, consulta_retenciones_proveedor(sufijo, true), {codprov, desde, desde.addMonths(1)});
        for (; !rs.eof(); rs.siguiente())
            a.agregar(rs.doble(QStringLiteral("base")), rs.doble(QStringLiteral("porc")), rs.doble(QStringLiteral("stndo")), mascara);
    }
    return a.resultado();
}

std::map<QString, std::array<CifrasMesArc, 12>> retenciones_anuales_proveedores(Conexion& c, int anio, const QString& mascara) {
    std::map<QString, std::array<AcumuladorMes, 12>> acumulado;
    const QDate desde(anio, 1, 1);
    // The rows come by code in the database's order, which keeps a supplier's documents together
    // whatever the letters of their codes, so each goes to its supplier's months in the order its
    // month's read gives.
    ProveedorDelCodigo proveedor_de(c);
    // first the first withholdings of every month, then the second ones, as month by month
    for (const QString sufijo : {QString(), QStringLiteral("2")}) {
        Recordset rs;
        rs.abrir(c, consulta_retenciones_proveedor(sufijo, false, !c.es_sqlite()), {desde, desde.addYears(1)});
        // the rows come by supplier, and a year uses few rates: the supplier's months and the
        // last rate's text are kept from the row before
        QString proveedor;
        std::array<AcumuladorMes, 12>* meses = nullptr;
        double ultima_porc = 0;
        QString ultima_tasa;
        bool hay_tasa = false;
        if (rs.eof()) continue;
        // the columns by position: a year holds thousands of rows
        const int p_fecha = rs.posicion_campo(QStringLiteral("fecha")), p_codprov = rs.posicion_campo(QStringLiteral("codprov"));
        const int p_porc = rs.posicion_campo(QStringLiteral("porc")), p_base = rs.posicion_campo(QStringLiteral("base"));
        const int p_stndo = rs.posicion_campo(QStringLiteral("stndo"));
        for (; !rs.eof(); rs.siguiente()) {
            const int mes = a_fecha(rs.campo(p_fecha)).month();
            if (mes < 1) continue;
            const QString codprov = a_texto(rs.campo(p_codprov));
            if (!meses || codprov != proveedor) {
                proveedor = codprov;
                meses = &acumulado[proveedor_de(codprov)];
            }
            const double porc = a_doble(rs.campo(p_porc));
            if (!hay_tasa || std::memcmp(&porc, &ultima_porc, sizeof porc) != 0) {
                ultima_porc = porc;
                ultima_tasa = formatear_numero(porc, mascara);
                hay_tasa = true;
            }
            (*meses)[size_t(mes - 1)].agregar_tasa(a_doble(rs.campo(p_base)), porc, a_doble(rs.campo(p_stndo)), ultima_tasa);
        }
    }
    std::map<QString, std::array<CifrasMesArc, 12>> r;
    for (const auto& [codprov, meses] : acumulado) {
        std::array<CifrasMesArc, 12>& cifras = r.emplace_hint(r.end(), codprov, std::array<CifrasMesArc, 12>{})->second;
        for (size_t m = 0; m < 12; ++m) cifras[m] = meses[m].resultado();
    }
    return r;
}

CifrasMesArc calcular_retencion_mes_trabajador(Conexion& c, int id_trabajador, int mes, int anio, bool sueldo_integral,
                                               const QString& mascara) {
    CifrasMesArc r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT SUM(n.monto) AS monto, n.porc_islr FROM trab_tipo_nomina tn "
                               "INNER JOIN trab_conceptos k ON k.id_tipo_nomina = tn.id_tipo_nomina "
                               "INNER JOIN trab_nomina n ON n.id_concepto = k.id_concepto_nomina "
                               "INNER JOIN trabajador t ON t.id_trabajador = n.id_trabajador "
                               "WHERE n.periodo = ? AND n.anio = ? AND n.monto <> 0 AND k.%1 = -1 AND k.tipo_movimiento = 'Total' "
                               "AND k.prestamo = 0 AND k.anticipo = 0 AND tn.tickets = 0 AND t.id_trabajador = ? "
                               "GROUP BY t.rif, t.id_trabajador, t.sueldo, n.porc_islr, k.islr HAVING SUM(n.monto) <> 0")
                    .arg(sueldo_integral ? QStringLiteral("sueldo_integral") : QStringLiteral("base_islr")),
             {mes, anio, id_trabajador});
    for (; !rs.eof(); rs.siguiente()) {
        r.remuneracion += rs.doble(QStringLiteral("monto"));
        if (!rs.nulo(QStringLiteral("porc_islr"))) r.porcentajes = formatear_numero(rs.doble(QStringLiteral("porc_islr")), mascara);
    }
    r.impuesto = total_nomina_islr_trabajador(id_trabajador, static_cast<short>(mes), anio, QDate(), QDate(), 0);
    return r;
}

std::vector<BeneficiarioArc> proveedores_arc(Conexion& c, int anio, bool todos, const QString& codigo) {
    const QDate desde(anio, 1, 1);
    QString sql = QStringLiteral("SELECT p.codprov, p.nombre, p.tipo, p.codigo FROM proveedor p WHERE p.codprov IN (SELECT e.codprov "
                                 "FROM enccompra e WHERE %1)")
                      .arg(todos ? QStringLiteral("e.fecha_declaracion >= ? AND e.fecha_declaracion < ?")
                                 : QStringLiteral("e.porc_ret_islr > 0 AND e.fecha_islr >= ? AND e.fecha_islr < ?"));
    QVariantList v{desde, desde.addYears(1)};
    if (!codigo.isEmpty()) {
        sql += QStringLiteral(" AND p.codprov = ?");
        v << codigo;
    }
    std::vector<BeneficiarioArc> filas;
    Recordset rs;
    rs.abrir(c, sql + QStringLiteral(" ORDER BY p.codprov"), v);
    if (rs.eof()) return filas;
    // the columns by position: a year lists thousands of suppliers
    const int p_codprov = rs.posicion_campo(QStringLiteral("codprov")), p_nombre = rs.posicion_campo(QStringLiteral("nombre"));
    const int p_tipo = rs.posicion_campo(QStringLiteral("tipo")), p_codigo = rs.posicion_campo(QStringLiteral("codigo"));
    for (; !rs.eof(); rs.siguiente()) {
        BeneficiarioArc b;
        b.codprov = a_texto(rs.campo(p_codprov));
        b.nombre = a_texto(rs.campo(p_nombre));
        b.letra = a_texto(rs.campo(p_tipo));
        b.numero = a_texto(rs.campo(p_codigo));
        filas.push_back(std::move(b));
    }
    return filas;
}

std::vector<BeneficiarioArc> trabajadores_arc(Conexion& c, int anio, bool todos, const QString& codigo, int tipo_empleado,
                                              int clasificacion) {
    const QDate desde(anio, 1, 1);
    QString sql = QStringLiteral("SELECT t.id_trabajador, t.nombre, t.apellido, t.rif, t.venezolano, t.cedula FROM trabajador t "
                                 "WHERE t.id_trabajador IN (%1)")
                      .arg(todos ? QStringLiteral("SELECT n.id_trabajador FROM trab_nomina n")
                                 : QStringLiteral("SELECT n.id_trabajador FROM trab_nomina n INNER JOIN trab_conceptos k ON "
                                                  "k.id_concepto_nomina = n.id_concepto WHERE n.monto <> 0 AND n.fecha_inicio >= ? "
                                                  "AND n.fecha_inicio < ? AND k.islr = -1"));
    QVariantList v;
    if (!todos) v << desde << desde.addYears(1);
    if (!codigo.isEmpty()) {
        sql += QStringLiteral(" AND t.id_trabajador = ?");
        v << codigo.toInt();
    }
    if (tipo_empleado != 0) {
        sql += QStringLiteral(" AND t.tipotrabajador = ?");
        v << tipo_empleado;
    }
    if (clasificacion != 0) {
        sql += QStringLiteral(" AND t.cla_id = ?");
        v << clasificacion;
    }
    std::vector<BeneficiarioArc> filas;
    Recordset rs;
    rs.abrir(c, sql + QStringLiteral(" ORDER BY t.id_trabajador"), v);
    for (; !rs.eof(); rs.siguiente()) {
        BeneficiarioArc b;
        b.id_trabajador = rs.entero(QStringLiteral("id_trabajador"));
        b.nombre = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        b.letra = rs.texto(QStringLiteral("venezolano"));
        b.numero = rs.texto(QStringLiteral("cedula"));
        b.rif = rs.texto(QStringLiteral("rif"));
        filas.push_back(b);
    }
    return filas;
}

namespace {

void escribir_encabezado_beneficiario(Lienzo& h, const BeneficiarioArc& b, const QString& anio) {
    if (h.columnas() < 18) h.set_columnas(18);
    h.set_separadores(QLatin1Char(','), QLatin1Char('.'));
    const int f = agregar_filas(h, 4, true);
    celda(h, 1, f, QStringLiteral("REPÚBLICA BOLIVARIANA DE VENEZUELA"), 4);
    celda(h, 5, f, QStringLiteral("COMPROBANTE DE RETENCIÓN"), 6, 1, true);
    celda(h, 13, f, QStringLiteral("DESDE"), 3, 1, true);
    celda(h, 16, f, QStringLiteral("HASTA"), 3, 1, true);
    celda(h, 1, f + 1, QStringLiteral("MINISTERIO DE HACIENDA"), 4);
    celda(h, 5, f + 1, QStringLiteral("DE IMPUESTO SOBRE LA RENTA ANUAL O DE CESE DE ACTIVIDADES"), 6, 1, true);
    static const QString dma[] = {QStringLiteral("D"), QStringLiteral("M"), QStringLiteral("A"),
                                  QStringLiteral("D"), QStringLiteral("M"), QStringLiteral("A")};
    for (int i = 0; i < 6; ++i) celda(h, 13 + i, f + 1, dma[i], 1, 1, true);
    celda(h, 1, f + 2, QStringLiteral("DIRECCION GENERAL SECTORIAL DE RENTAS"), 4);
    celda(h, 5, f + 2, QStringLiteral("PARA PERSONAS RESIDENTES PERCEPTORES DE SUELDOS, SALARIO"), 6, 1, true);
    celda(h, 12, f + 2, QStringLiteral("PERIODO"), 1, 1, true);
    const QString periodo[] = {QStringLiteral("01"), QStringLiteral("01"), anio, QStringLiteral("31"), QStringLiteral("12"), anio};
    for (int i = 0; i < 6; ++i) celda(h, 13 + i, f + 2, periodo[i], 1, 1, true);
    celda(h, 1, f + 3, QStringLiteral("IMPUESTO SOBRE LA RENTA"), 4);
    celda(h, 5, f + 3, QStringLiteral("Y DEMAS REMUNERACIONES SIMILARES"), 6, 1, true);
    todos_lados(h, 13, f, 18, f + 1);
    todos_lados(h, 12, f + 2, 18, f + 2);

    const int g = agregar_filas(h, 1, true);
    celda(h, 1, g, QStringLiteral("BENEFICIARIO DE LAS REMUNERACIONES"));
    contorno(h, 1, g, 18, g);
    const int t = agregar_filas(h, 1, true);
    celda(h, 1, t, QStringLiteral("APELLIDOS Y NOMBRES"), 8, 1, true);
    celda(h, 9, t, QStringLiteral("NUMERO DE RIF"), 3, 1, true);
    celda(h, 12, t, QStringLiteral("CEDULA DE IDENTIDAD No."), 7, 1, true);
    todos_lados(h, 1, t, 18, t);
    static const char fondo = 0;
    for (int c = 1; c <= 18; ++c) h.modificar_estilo(c, t, &fondo, 0, [](EstiloCelda& e) { e.color_fondo = kFondoTitulo; });
    const int p = agregar_filas(h, 2);
    celda(h, 1, p, b.nombre.toUpper(), 8, 2, true);
    celda(h, 9, p, b.rif.isEmpty() ? b.letra + QLatin1Char(' ') + b.numero : b.rif, 3, 2, true);
    celda(h, 12, p, QStringLiteral("V"), 1, 1, true);
    celda(h, 12, p + 1, QStringLiteral("E"), 1, 1, true);
    const bool v = b.letra == QLatin1String("V"), e = b.letra == QLatin1String("E");
    celda(h, 13, p, v ? QStringLiteral("X") : QString(), 1, 1, true);
    celda(h, 13, p + 1, e ? QStringLiteral("X") : QString(), 1, 1, true);
    celda(h, 14, p, v && !b.rif.isEmpty() ? b.numero : QString(), 5);
    celda(h, 14, p + 1, e && !b.rif.isEmpty() ? b.numero : QString(), 5);
    todos_lados(h, 1, p, 18, p + 1);
}

void escribir_datos_agente(Lienzo& h, const AgenteArc& a) {
    const bool natural = agente_natural(a.rif), juridico = agente_juridico(a.rif);
    const QChar letra = letra_agente(a.rif);
    const int f = agregar_filas(h, 1, true);
    celda(h, 1, f, QStringLiteral("TIPO DE AGENTE DE RETENCION"), 8);
    celda(h, 9, f, QString(), 10);
    todos_lados(h, 1, f, 18, f);
    auto titulos = [&](int fila, const QString& nombre, const QString& rif, const QString& tercero) {
        celda(h, 2, fila, nombre, 7, 1, true, true);
        celda(h, 9, fila, rif, 3, 1, true, true);
        celda(h, 12, fila, tercero, 7, 1, true, true);
        todos_lados(h, 2, fila, 18, fila);
    };
    // type 1: natural person
    const int t1 = agregar_filas(h, 1, true);
    titulos(t1, QStringLiteral("PERSONA NATURAL- APELLIDOS Y NOMBRES"), QStringLiteral("NUMERO DE RIF"),
            QStringLiteral("CEDULA DE IDENTIDAD No."));
    const int d1 = agregar_filas(h, 2, true);
    celda(h, 1, d1, QStringLiteral("1"), 1, 1, true);
    celda(h, 2, d1, natural ? a.razon_social : QString(), 7, 2, true);
    celda(h, 9, d1, natural ? a.rif : QString(), 3, 2, true);
    celda(h, 12, d1, QStringLiteral("V"), 1, 1, true);
    celda(h, 12, d1 + 1, QStringLiteral("E"), 1, 1, true);
    celda(h, 13, d1, letra == QLatin1Char('V') ? QStringLiteral("X") : QString(), 1, 1, true);
    celda(h, 13, d1 + 1, letra == QLatin1Char('E') ? QStringLiteral("X") : QString(), 1, 1, true);
    celda(h, 14, d1, QString(), 5);
    celda(h, 14, d1 + 1, QString(), 5);
    todos_lados(h, 2, d1, 18, d1 + 1);
    contorno(h, 1, t1, 1, d1 + 1);
    // type 2: legal person or community
    const int t2 = agregar_filas(h, 1, true);
    titulos(t2, QStringLiteral("PERSONA JURIDICA O COMUNIDAD - NOMBRES"), QStringLiteral("NUMERO DE RIF"),
            QStringLiteral("CONTRIBUYENTE No."));
    const int d2 = agregar_filas(h, 2, true);
    celda(h, 1, d2, QStringLiteral("2"), 1, 1, true);
    celda(h, 2, d2, juridico ? a.razon_social : QString(), 7, 2, true);
    celda(h, 9, d2, juridico ? a.rif : QString(), 3, 2, true);
    celda(h, 12, d2, QString(), 7, 2, true);
    todos_lados(h, 2, d2, 18, d2 + 1);
    contorno(h, 1, t2, 1, d2 + 1);
    // type 3: official dependency and others, and the authorised officer (never filled)
    const int t3 = agregar_filas(h, 1, true);
    titulos(t3, QStringLiteral("DEPENDENCIA OFICIAL, ORGANISMO INTERNACIONAL Y OTROS"), QStringLiteral("NUMERO DE RIF"),
            QStringLiteral("AGENTE DE RETENCION No."));
    const int d3 = agregar_filas(h, 2, true);
    celda(h, 2, d3, QString(), 7, 2, true);
    celda(h, 9, d3, QString(), 3, 2, true);
    celda(h, 12, d3, QString(), 7, 2, true);
    todos_lados(h, 2, d3, 18, d3 + 1);
    const int t4 = agregar_filas(h, 1, true);
    celda(h, 1, t4, QStringLiteral("3"), 1, 1, true);
    celda(h, 2, t4, QStringLiteral("FUNCIONARIO AUTORIZADO PARA HACER LA RETENCION - APELLIDOS Y NOMBRES"), 7, 1, true, true);
    celda(h, 9, t4, QStringLiteral("NUMERO DE RIF"), 3, 1, true, true);
    celda(h, 12, t4, QStringLiteral("CEDULA DE IDENTIDAD No."), 7, 1, true, true);
    todos_lados(h, 2, t4, 18, t4);
    const int d4 = agregar_filas(h, 2, true);
    celda(h, 2, d4, QString(), 7, 2, true);
    celda(h, 9, d4, QString(), 3, 2, true);
    celda(h, 12, d4, QStringLiteral("V"), 1, 1, true);
    celda(h, 12, d4 + 1, QStringLiteral("E"), 1, 1, true);
    celda(h, 14, d4, QString(), 5);
    celda(h, 14, d4 + 1, QString(), 5);
    todos_lados(h, 2, d4, 18, d4 + 1);
    contorno(h, 1, t3, 1, d4 + 1);
}

void escribir_direccion_agente(Lienzo& h, const AgenteArc& a) {
    const bool natural = agente_natural(a.rif), juridico = agente_juridico(a.rif);
    const bool parte_a = letra_agente(a.rif).toUpper() == QLatin1Char('J');
    const int f = agregar_filas(h, 1, true);
    celda(h, 1, f, QStringLiteral("DIRECCION DEL AGENTE DE RETENCION"), 8);
    celda(h, 9, f, QString(), 10);
    todos_lados(h, 1, f, 10, f);
    const QString encabezados[] = {QStringLiteral("CIUDAD / LUGAR  "), QStringLiteral("ZONA POSTAL "),
                                   QStringLiteral("ESTADO O ENTIDAD FEDERAL"), QStringLiteral("TELEFONO")};
    const int columnas[] = {2, 4, 6, 9}, anchos[] = {2, 2, 3, 2};
    auto datos = [&](int fila, bool lleno) {
        const QString valores[] = {a.ciudad, a.zona, a.estado, a.telefono};
        for (int i = 0; i < 4; ++i) celda(h, columnas[i], fila, lleno ? valores[i] : QString(), anchos[i], 2, true);
    };
    // A: the company, community or dependency
    const int t = agregar_filas(h, 1, true);
    celda(h, 2, t, QStringLiteral("DE LA SOCIEDAD, COMUNIDAD, DEPENDENCIA OFICIAL, ORGANISMO INTERNACIONAL Y OTROS"), 17, 1, true, true);
    const int d = agregar_filas(h, 2, true);
    celda(h, 2, d, parte_a ? a.dir_fiscal : QString(), 17, 2, true);
    contorno(h, 2, t, 10, d + 1);
    const int e = agregar_filas(h, 1, true);
    celda(h, 1, e, QStringLiteral("A"), 1, 1, true);
    for (int i = 0; i < 4; ++i) celda(h, columnas[i], e, encabezados[i], anchos[i], 1, true, true);
    const int v = agregar_filas(h, 2, true);
    datos(v, juridico);
    todos_lados(h, 2, v, 10, v + 1);
    contorno(h, 1, t, 1, v + 1);
    // B: the residence of a natural person
    const int r = agregar_filas(h, 1, true);
    celda(h, 2, r, QStringLiteral("DE LA RESIDENCIA (PARA TIPO 1 Y 3)"), 9, 1, true, true);
    const int rd = agregar_filas(h, 2, true);
    celda(h, 2, rd, natural ? a.dir_fiscal : QString(), 9, 2, true);
    todos_lados(h, 2, r, 10, rd + 1);
    const int b = agregar_filas(h, 1, true);
    celda(h, 1, b, QStringLiteral("B"), 1, 1, true);
    for (int i = 0; i < 4; ++i) celda(h, columnas[i], b, encabezados[i], anchos[i], 1, true, true);
    todos_lados(h, 2, b, 10, b);
    const int bd = agregar_filas(h, 2, true);
    datos(bd, natural);
    todos_lados(h, 2, b, 10, bd + 1);
    contorno(h, 1, r, 1, bd + 1);
}

void escribir_tabla_mensual(Lienzo& h, const std::function<CifrasMesArc(int mes)>& mes_a_mes) {
    auto fila_titulos = [&](const QString (&t)[6]) {
        const int f = agregar_filas(h, 1, true);
        celda(h, 1, f, t[0], 1, 1, true);
        celda(h, 2, f, t[1], 2, 1, true);
        celda(h, 4, f, t[2], 1, 1, true);
        celda(h, 5, f, t[3], 2, 1, true);
        celda(h, 7, f, t[4], 2, 1, true);
        celda(h, 9, f, t[5], 2, 1, true);
    };
    static const QString numeros[6] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    static const QString columnas[6] = {QStringLiteral("Mes"),     QStringLiteral("REM/ABONAD"), QStringLiteral("PORCENT."),
                                        QStringLiteral("IMP/RET"), QStringLiteral("REM/ACUM"),   QStringLiteral("IMP/ACUM")};
    // the titles and the months take a grid of borders, given at once when they are written
    const int primera = h.filas() + 1;
    fila_titulos(numeros);
    fila_titulos(columnas);
    static const QString meses[] = {QStringLiteral("ENERO"),     QStringLiteral("FEBRERO"), QStringLiteral("MARZO"),
                                    QStringLiteral("ABRIL"),     QStringLiteral("MAYO"),    QStringLiteral("JUNIO"),
                                    QStringLiteral("JULIO"),     QStringLiteral("AGOSTO"),  QStringLiteral("SEPTIEMBRE"),
                                    QStringLiteral("OCTUBRE"),   QStringLiteral("NOVIEMBRE"), QStringLiteral("DICIEMBRE")};
    double remuneracion_acumulada = 0, impuesto_acumulado = 0;
    for (int m = 1; m <= 12; ++m) {
        const int f = agregar_filas(h, 1);
        h.escribir_texto(1, f, meses[m - 1]);
        const CifrasMesArc x = mes_a_mes(m);
        h.escribir_numero(2, f, x.remuneracion);
        h.unir(2, f, 2, 1);
        h.escribir_texto(4, f, x.porcentajes);
        static const char derecha = 0, monto = 0;
        h.modificar_estilo(4, f, &derecha, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        h.escribir_numero(5, f, x.impuesto);
        h.unir(5, f, 2, 1);
        remuneracion_acumulada += x.remuneracion;
        impuesto_acumulado += x.impuesto;
        h.escribir_numero(7, f, remuneracion_acumulada);
        h.unir(7, f, 2, 1);
        h.escribir_numero(9, f, impuesto_acumulado);
        h.unir(9, f, 2, 1);
        for (int c : {2, 5, 7, 9}) h.modificar_estilo(c, f, &monto, 0, [](EstiloCelda& e) { e.formato = QStringLiteral("#,##0.00"); });
    }
    todos_lados(h, 1, primera, 10, h.filas());
    static const QString linea(33, QLatin1Char('_'));
    const int firmas = agregar_filas(h, 2, true) + 1;
    celda(h, 4, firmas, linea, 5, 1, true);
    celda(h, 10, firmas, linea, 6, 1, true);
    const int leyendas = agregar_filas(h, 2, true) + 1;
    celda(h, 4, leyendas, QStringLiteral("FIRMA DEL AGENTE DE RETENCION"), 5, 1, true);
    celda(h, 10, leyendas, QStringLiteral("FIRMA DEL CONTRIBUYENTE"), 6, 1, true);
    const int salto = agregar_filas(h, 1, true);
    h.agregar_salto_pagina(salto);
}

}  // namespace

void agregar_encabezado_beneficiario(Hoja& h, const BeneficiarioArc& b, const QString& anio) {
    Lienzo l(h);
    escribir_encabezado_beneficiario(l, b, anio);
}

void agregar_datos_agente(Hoja& h, const AgenteArc& a) {
    Lienzo l(h);
    escribir_datos_agente(l, a);
}

void agregar_direccion_agente(Hoja& h, const AgenteArc& a) {
    Lienzo l(h);
    escribir_direccion_agente(l, a);
}

void agregar_tabla_mensual(Hoja& h, const std::function<CifrasMesArc(int mes)>& mes_a_mes) {
    Lienzo l(h);
    escribir_tabla_mensual(l, mes_a_mes);
}

ComprobantesArc::ComprobantesArc(Hoja& h, const AgenteArc& agente, const QString& anio) : h_(h), agente_(agente), anio_(anio) {}

ComprobantesArc::~ComprobantesArc() = default;

void ComprobantesArc::agregar(const BeneficiarioArc& b, const std::function<CifrasMesArc(int mes)>& mes_a_mes) {
    const int primera = h_.filas() + 1;
    {
        Lienzo l(h_, modelo_.get());
        escribir_encabezado_beneficiario(l, b, anio_);
        escribir_datos_agente(l, agente_);
        escribir_direccion_agente(l, agente_);
        escribir_tabla_mensual(l, mes_a_mes);
        l.finalizar();
    }
    if (modelo_) return;
    // the styles of the first statement's rows (a row up to its last cell of a style other than
    // the default) and its spans, for each next one
    modelo_ = std::make_unique<Modelo>();
    modelo_->primera = primera;
    modelo_->estilos.resize(size_t(h_.filas() - primera + 1));
    for (int f = primera; f <= h_.filas(); ++f) {
        std::vector<int>& fila = modelo_->estilos[size_t(f - primera)];
        for (int c = 1; c <= h_.columnas(); ++c) fila.push_back(h_.indice_estilo(c, f));
        while (!fila.empty() && fila.back() == 0) fila.pop_back();
    }
    for (const Rango& u : h_.uniones())
        if (u.fila1 >= primera) modelo_->uniones.push_back(Rango{u.columna1, u.fila1 - primera + 1, u.columna2, u.fila2 - primera + 1});
}

}  // namespace morvel
