#pragma once
// The main window's menus as data: every entry with its caption, menu object,
// menu code, the form it opens and how. The main window builds its menu bar
// from this table and dispatches every click through it.

#include <cstdint>
#include <span>

namespace morvel {

// How an entry opens its form.
enum class Apertura : std::uint8_t {
    Submenu,       // groups the entries below it
    Separador,     // separator line
    Hijo,          // child window of the main window, no use counted
    HijoContado,   // child window, one use counted under the form's name and caption
    Modal,         // modal dialog, no use counted
    ModalContado,  // modal dialog, one use counted under the entry's caption
    Accion,        // opens no form: the entry's action does the work
};

// What an entry sets or does besides opening its form (applied in this order:
// rights test, extra test, context values, opening).
enum class Accion : std::uint8_t {
    Ninguna,
    ComprasModoSolicitud,      // compras_modo = 0
    ComprasModoRequisicion,    // compras_modo = -1
    ModoConsultaCompras,       // modo_consulta = 0
    ModoConsultaVentas,        // modo_consulta = -1
    PermisoRelacionGastos,     // permiso_relacion_gastos = -1
    PermisoRetenciones,        // permiso_retenciones = -1
    TextoInicialArticulos,     // empresa_texto_inicial = the entry's code
    NuevaTransferencia,        // banco_movimiento = 0, banco_modo = 0, banco_cuenta = "", arrays emptied
    ZonaModoNormal,            // zona_modo = 0
    ObraNueva,                 // obra_id = 0
    PeriodoLibroVentas,        // fecha_hasta = now, fecha_desde = first day of the month
    PeriodoPolizas,            // fecha_desde = now, tabla_codigos_modo = 0, fecha_hasta = now
    ModuloCompras,             // the form's cmbModulo receives "Compras"
    PagosNomina,               // second test: the user's "pagos" right
    CxC,                       // "abono" chooses FrmCxcAbono or FrmCxC
    ReporteXZ,                 // the fiscal printer model chooses FrmRepXZLX or FrmRepXZ
    OrdenPago,                 // one more use counted under "Ordenes de pago", system "Compras"
    Componentes,               // supervisor key when the company hides its recipes
    ReajustarCostos,           // starts the cost tool and waits for it
    Cascada,                   // arranges the child windows in cascade
    ProcedimientoHijo,         // calls a procedure of the active child (bank-movement menu)
    ConsolaSoporte,            // the support console
};

// Marks of an entry.
enum Marca : std::uint8_t {
    SinMarca = 0,
    CambiaDatos = 1,     // the form it opens writes data and the entry has a menu code
    Dinamica = 4,        // an item of a dynamic report list: shown from the first refresh on
    Oculta = 8,          // never shown in the menu bar (the context menu, the list templates)
};

struct EntradaMenu {
    const char* objeto;      // menu object name, unique
    const char* padre;       // menu object that holds it; "" = the menu bar
    const char* titulo;      // caption
    const char* codigo;      // menu code tested on click ("" = none); on a sub-menu, the code that enables it
    const char* formulario;  // form opened ("" = none); for ProcedimientoHijo the procedure's name
    Apertura apertura;
    Accion accion;
    std::uint8_t marcas;
    const char* atajo;       // key sequence ("" = none)

    bool tiene(Marca m) const { return (marcas & m) != 0; }
};

// Every entry of the menu bar, in menu order (parents before their entries).
std::span<const EntradaMenu> entradas_menu();

// The entry of a menu object; nullptr when there is none.
const EntradaMenu* buscar_entrada_menu(const char* objeto);

// Menu codes that earlier versions gave to entries (or to settings buttons) that test no right
// now: the start-up takes them
// out of the catalogue and of the users' rights.
std::span<const char* const> codigos_retirados();

}  // namespace morvel
